#include "host/base/JsonFileParser.h"

#include <cstdint>
#include <string>

#include "host/base/HostError.h"
#include "host/base/HostFiles.h"
#include "host/base/MessageText.h"

namespace {

using Json = nlohmann::json;

// The library's number of the error of a number beyond the range of a double.
constexpr int kNumberOverflow = 406;

// Builds the document from the library's parser, and knows at every step which field it is
// reading, so that a complaint can name it.
class CJsonTreeBuilder : public nlohmann::json_sax<Json> {
 public:
  explicit CJsonTreeBuilder(CJsonDocument& document) : document_(document) {}

  bool null() override {
    return Done([&] { document_.AddNull(); });
  }
  bool boolean(bool value) override {
    return Done([&] { document_.AddBoolean(value); });
  }
  bool number_integer(number_integer_t value) override {
    return Done([&] { document_.AddInteger(value); });
  }
  bool number_unsigned(number_unsigned_t value) override {
    return Done([&] { document_.AddUnsigned(value); });
  }
  bool number_float(number_float_t value, const string_t&) override {
    return Done([&] { document_.AddFloat(value); });
  }
  bool string(string_t& value) override {
    return Done([&] { document_.AddText(value); });
  }
  bool binary(binary_t&) override {
    problem_ = FieldPrefix() + "binary values are not JSON";
    return false;
  }
  bool start_object(std::size_t) override { return Open(CJsonDocument::Kind::kObject); }
  bool start_array(std::size_t) override { return Open(CJsonDocument::Kind::kList); }
  bool key(string_t& name) override {
    return Done([&] { document_.AddKey(name); });
  }
  bool end_object() override {
    return Done([&] { document_.Close(); });
  }
  bool end_array() override {
    return Done([&] { document_.Close(); });
  }

  bool parse_error(std::size_t, const std::string& lastToken, const nlohmann::detail::exception& error) override {
    if (error.id == kNumberOverflow) {
      problem_ = FieldPrefix() + "the number " + QuotedText(lastToken) + " is too large";
      return false;
    }
    std::string message = error.what();
    // The library's own text names the line and column; drop its "[json.exception...]" tag
    // and quote what it read as every message quotes.
    if (const std::size_t tagEnd = message.find("] "); tagEnd != std::string::npos) message.erase(0, tagEnd + 2);
    const std::string quoted = "'" + lastToken + "'";
    if (const std::size_t at = message.find(quoted); at != std::string::npos) {
      message.replace(at, quoted.size(), QuotedText(lastToken));
    }
    problem_ = FieldPrefix() + "not valid JSON: " + message;
    return false;
  }

  // Why the parse stopped.
  const std::string& Problem() const { return problem_; }

 private:
  template <typename Step>
  bool Done(const Step& step) {
    step();
    return true;
  }

  bool Open(CJsonDocument::Kind container) {
    if (document_.OpenCount() >= kDeepestJsonNesting) {
      problem_ = "the document nests deeper than " + std::to_string(kDeepestJsonNesting) + " levels";
      return false;
    }
    document_.Open(container);
    return true;
  }

  // "pages[1].rect.width: " for the value being read; "" at the top of the file.
  std::string FieldPrefix() const {
    const std::string path = document_.PathOfNext();
    return path.empty() ? "" : path + ": ";
  }

  CJsonDocument& document_;
  std::string problem_;
};

// Hands the value to the builder as the parser would read it.
void Replay(const Json& value, CJsonDocument& document) {
  switch (value.type()) {
    case Json::value_t::object:
      document.Open(CJsonDocument::Kind::kObject);
      for (const auto& [key, member] : value.items()) {
        document.AddKey(key);
        Replay(member, document);
      }
      return document.Close();
    case Json::value_t::array:
      document.Open(CJsonDocument::Kind::kList);
      for (const Json& element : value) Replay(element, document);
      return document.Close();
    case Json::value_t::string: return document.AddText(value.get_ref<const std::string&>());
    case Json::value_t::boolean: return document.AddBoolean(value.get<bool>());
    case Json::value_t::number_integer: return document.AddInteger(value.get<std::int64_t>());
    case Json::value_t::number_unsigned: return document.AddUnsigned(value.get<std::uint64_t>());
    case Json::value_t::number_float: return document.AddFloat(value.get<double>());
    default: return document.AddNull();
  }
}

}  // namespace

CJsonDocument ParseJsonFile(const std::filesystem::path& file, std::size_t limit) {
  const std::string content = ReadWholeFile(file, limit);
  CJsonDocument document;
  CJsonTreeBuilder builder(document);
  if (!Json::sax_parse(content, &builder)) throw CHostError(file.string() + ": " + builder.Problem());
  return document;
}

CJsonDocument JsonDocumentOf(const nlohmann::json& value) {
  CJsonDocument document;
  Replay(value, document);
  return document;
}

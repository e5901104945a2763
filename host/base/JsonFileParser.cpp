#include "host/base/JsonFileParser.h"

#include <string>
#include <vector>

#include "host/base/HostError.h"
#include "host/base/HostFiles.h"
#include "host/base/MessageText.h"

namespace {

using Json = nlohmann::json;

// The library's number of the error of a number beyond the range of a double.
constexpr int kNumberOverflow = 406;

// Builds the document as the library's own parser would, and knows at every step which field
// it is reading, so that a complaint can name it.
class CJsonTreeBuilder : public nlohmann::json_sax<Json> {
 public:
  explicit CJsonTreeBuilder(Json& root) : root_(root) {}

  bool null() override { return Place(Json(nullptr)); }
  bool boolean(bool value) override { return Place(Json(value)); }
  bool number_integer(number_integer_t value) override { return Place(Json(value)); }
  bool number_unsigned(number_unsigned_t value) override { return Place(Json(value)); }
  bool number_float(number_float_t value, const string_t&) override { return Place(Json(value)); }
  bool string(string_t& value) override { return Place(Json(std::move(value))); }
  bool binary(binary_t& value) override { return Place(Json::binary(std::move(value))); }
  bool start_object(std::size_t) override { return Open(Json::object()); }
  bool start_array(std::size_t) override { return Open(Json::array()); }
  bool key(string_t& name) override {
    open_.back().key = std::move(name);
    open_.back().hasKey = true;
    return true;
  }
  bool end_object() override { return Close(); }
  bool end_array() override { return Close(); }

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
  struct OpenContainer {
    Json* container;
    std::string key;  // an object's member being read
    bool hasKey = false;
  };

  bool Place(Json&& value) {
    Slot() = std::move(value);
    return true;
  }

  bool Open(Json&& container) {
    if (open_.size() >= kDeepestJsonNesting) {
      problem_ = "the document nests deeper than " + std::to_string(kDeepestJsonNesting) + " levels";
      return false;
    }
    Json& slot = Slot();
    slot = std::move(container);
    open_.push_back({&slot, {}, false});
    return true;
  }

  bool Close() {
    open_.pop_back();
    return true;
  }

  // Where the next value goes: the root, a new element of the open array or the member of the
  // open object whose key was read last (a later equal key replaces the earlier value).
  Json& Slot() {
    if (open_.empty()) return root_;
    OpenContainer& open = open_.back();
    if (open.container->is_array()) {
      open.container->push_back(nullptr);
      return open.container->back();
    }
    open.hasKey = false;
    return (*open.container)[open.key];
  }

  // "pages[1].rect.width: " for the value being read; "" at the top of the file.
  std::string FieldPrefix() const {
    std::string path;
    for (std::size_t level = 0; level < open_.size(); ++level) {
      const OpenContainer& open = open_[level];
      const bool innermost = level + 1 == open_.size();
      if (open.container->is_array()) {
        // Inner arrays already hold the element being read; the innermost one gets it next.
        const std::size_t index = open.container->size() - (innermost ? 0 : 1);
        path += "[" + std::to_string(index) + "]";
      } else if (!innermost || open.hasKey) {
        path += (path.empty() ? "" : ".") + open.key;
      }
    }
    return path.empty() ? "" : path + ": ";
  }

  Json& root_;
  std::vector<OpenContainer> open_;
  std::string problem_;
};

}  // namespace

nlohmann::json ParseJsonFile(const std::filesystem::path& file, std::size_t limit) {
  const std::string content = ReadWholeFile(file, limit);
  Json document;
  CJsonTreeBuilder builder(document);
  if (!Json::sax_parse(content, &builder)) throw CHostError(file.string() + ": " + builder.Problem());
  return document;
}

#include "host/base/JsonFileParser.h"

#include <rapidjson/error/en.h>
#include <rapidjson/reader.h>
#include <rapidjson/stream.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

#include "host/base/HostError.h"
#include "host/base/HostFiles.h"
#include "host/base/MessageText.h"

namespace {

// The bytes of the longest UTF-8 character.
constexpr std::size_t kLongestCharacter = 4;

// Builds the document from the parser's events, and knows at every step which field it is
// reading, so that a complaint can name it.
class CJsonTreeBuilder : public rapidjson::BaseReaderHandler<rapidjson::UTF8<>, CJsonTreeBuilder> {
 public:
  explicit CJsonTreeBuilder(CJsonDocument& document) : document_(document) {}

  bool Null() {
    return Done([&] { document_.AddNull(); });
  }
  bool Bool(bool value) {
    return Done([&] { document_.AddBoolean(value); });
  }
  bool Int(int value) {
    return Done([&] { document_.AddInteger(value); });
  }
  bool Int64(std::int64_t value) {
    return Done([&] { document_.AddInteger(value); });
  }
  bool Uint(unsigned value) {
    return Done([&] { document_.AddUnsigned(value); });
  }
  bool Uint64(std::uint64_t value) {
    return Done([&] { document_.AddUnsigned(value); });
  }
  bool Double(double value) {
    return Done([&] { document_.AddFloat(value); });
  }
  bool String(const char* text, rapidjson::SizeType length, bool) {
    return Done([&] { document_.AddText(std::string_view(text, length)); });
  }
  bool Key(const char* text, rapidjson::SizeType length, bool) {
    return Done([&] { document_.AddKey(std::string_view(text, length)); });
  }
  bool StartObject() { return Open(CJsonDocument::Kind::kObject); }
  bool StartArray() { return Open(CJsonDocument::Kind::kList); }
  bool EndObject(rapidjson::SizeType) {
    return Done([&] { document_.Close(); });
  }
  bool EndArray(rapidjson::SizeType) {
    return Done([&] { document_.Close(); });
  }

  // Why the parse stopped, when the builder stopped it.
  const std::string& Problem() const { return problem_; }
  // "pages[1].rect.width: " for the value being read; "" at the top of the file.
  std::string FieldPrefix() const {
    const std::string path = document_.PathOfNext();
    return path.empty() ? "" : path + ": ";
  }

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

  CJsonDocument& document_;
  std::string problem_;
};

// The number that starts at `offset`, as the file writes it.
std::string_view NumberAt(std::string_view text, std::size_t offset) {
  const std::size_t end = text.find_first_not_of("+-.0123456789eE", offset);
  return text.substr(offset, (end == std::string_view::npos ? text.size() : end) - offset);
}

// "line 3, column 5": where the offset stands in the text, counting from 1.
std::string PlaceOf(std::string_view text, std::size_t offset) {
  offset = std::min(offset, text.size());
  const std::string_view before = text.substr(0, offset);
  const std::size_t lines = static_cast<std::size_t>(std::count(before.begin(), before.end(), '\n'));
  const std::size_t lineStart = before.rfind('\n') == std::string_view::npos ? 0 : before.rfind('\n') + 1;
  return "line " + std::to_string(lines + 1) + ", column " + std::to_string(offset - lineStart + 1);
}

// The parser's own words for the fault, as a message's clause: "missing a name for object member";
// clearer ones where its words name another fault than the one a person made.
std::string FaultText(rapidjson::ParseErrorCode code, std::string_view text, std::size_t offset) {
  const bool control = offset < text.size() && static_cast<unsigned char>(text[offset]) < 0x20;
  if (code == rapidjson::kParseErrorStringEscapeInvalid && control) {
    return "a text holds a line break or another control character that is not written as an escape";
  }
  if (code == rapidjson::kParseErrorStringInvalidEncoding) return "a text is not UTF-8";
  std::string words = rapidjson::GetParseError_En(code);
  if (!words.empty() && words.back() == '.') words.pop_back();
  if (!words.empty() && words[0] >= 'A' && words[0] <= 'Z') words[0] = static_cast<char>(words[0] - 'A' + 'a');
  return words;
}

std::string ProblemOf(const rapidjson::ParseResult& result, const CJsonTreeBuilder& builder, std::string_view text) {
  if (result.Code() == rapidjson::kParseErrorTermination) return builder.Problem();
  if (result.Code() == rapidjson::kParseErrorNumberTooBig) {
    return builder.FieldPrefix() + "the number " + QuotedText(NumberAt(text, result.Offset())) + " is too large";
  }
  return builder.FieldPrefix() + "not valid JSON at " + PlaceOf(text, result.Offset()) + ": " +
         FaultText(result.Code(), text, result.Offset());
}

}  // namespace

CJsonDocument ParseJsonFile(const std::filesystem::path& file, std::size_t limit) {
  return ParseJsonText(ReadWholeFile(file, limit), file);
}

CJsonDocument ParseJsonText(std::string_view content, const std::filesystem::path& file) {
  CJsonDocument document;
  document.Reserve(content.size());
  CJsonTreeBuilder builder(document);
  // The parser reads its own copy, unescaping each string where it stands, and needs no stack
  // of its own: the builder stops it before it nests deeper than kDeepestJsonNesting. Strings
  // are checked as UTF-8, which takes the bytes of a character without looking for the end of
  // the text: zero bytes after it stop a character cut short there.
  std::string text(content);
  text.append(kLongestCharacter, '\0');
  rapidjson::InsituStringStream stream(text.data());
  rapidjson::Reader reader;
  constexpr unsigned kFlags = rapidjson::kParseInsituFlag | rapidjson::kParseValidateEncodingFlag;
  rapidjson::ParseResult result = reader.Parse<kFlags>(stream, builder);
  // The parser takes a zero byte for the end of the text; what follows one is text too.
  if (!result.IsError() && stream.Tell() < content.size()) {
    result.Set(rapidjson::kParseErrorDocumentRootNotSingular, stream.Tell());
  }
  if (result.IsError()) throw CHostError(file.string() + ": " + ProblemOf(result, builder, content));
  return document;
}

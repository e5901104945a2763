#pragma once
// A RapidJSON writer of JSON text whose strings and keys are written as zvhost has always
// written them (JsonStrings.h); the layout, the numbers and the rest are RapidJSON's own.

#include <rapidjson/prettywriter.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <string>
#include <string_view>

#include "host/base/JsonStrings.h"

// Writer is a RapidJSON writer into a StringBuffer. It is handed to a value's Accept as any
// writer is; a text that is not UTF-8, refused, stops the writing, and Accept answers false.
template <typename Writer>
class CJsonTextWriter : public Writer {
 public:
  CJsonTextWriter(rapidjson::StringBuffer& out, NonUtf8Text nonUtf8) : Writer(out), nonUtf8_(nonUtf8) {}

  // These hide the writer's own, which escape control characters in upper case and would
  // write a text that is not UTF-8 as it is.
  bool String(const char* text, rapidjson::SizeType length, bool = false) {
    return String(std::string_view(text, length));
  }
  bool String(std::string_view text) {
    string_.clear();
    return AppendJsonString(string_, text, nonUtf8_) &&
           Writer::RawValue(string_.data(), string_.size(), rapidjson::kStringType);
  }
  bool Key(const char* key, rapidjson::SizeType length, bool = false) { return String(std::string_view(key, length)); }
  bool Key(std::string_view key) { return String(key); }

 private:
  NonUtf8Text nonUtf8_;
  // The string being written, kept for the next one.
  std::string string_;
};

// The text on one line.
using CJsonLineWriter = CJsonTextWriter<rapidjson::Writer<rapidjson::StringBuffer>>;
// Each value on a line of its own, indented.
using CJsonIndentedWriter = CJsonTextWriter<rapidjson::PrettyWriter<rapidjson::StringBuffer>>;

// What a writer wrote.
inline std::string WrittenText(const rapidjson::StringBuffer& out) {
  return std::string(out.GetString(), out.GetSize());
}

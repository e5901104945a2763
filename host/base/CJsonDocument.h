#pragma once
// A JSON document as zvhost reads a hand-written file: every value in one list, the texts of
// its strings and keys in one buffer, each container's elements side by side, and each value
// knowing its container, so that a document of any size is made and given back in a few
// allocations and every value can name where it stands ("pages[1].rect.width").

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class CJsonDocument {
 public:
  using Index = std::uint32_t;
  enum class Kind : std::uint8_t { kNull, kBoolean, kInteger, kUnsigned, kFloat, kText, kList, kObject };

  // The document holds null until it is built.
  CJsonDocument();

  Index Root() const { return 0; }
  Kind KindOf(Index value) const { return values_[value].kind; }
  bool BooleanOf(Index value) const { return values_[value].integer != 0; }
  std::int64_t IntegerOf(Index value) const { return values_[value].integer; }
  std::uint64_t UnsignedOf(Index value) const { return static_cast<std::uint64_t>(values_[value].integer); }
  double FloatOf(Index value) const { return values_[value].number; }
  std::string_view TextOf(Index value) const { return TextAt(values_[value].text); }
  // A list's elements or an object's members, in the order of the file.
  std::size_t CountOf(Index container) const { return values_[container].children.count; }
  Index ChildOf(Index container, std::size_t position) const {
    return values_[container].children.first + static_cast<Index>(position);
  }
  // The key of an object's member.
  std::string_view KeyOf(Index member) const { return TextAt(values_[member].key); }
  // The member of that key, the last one when the object gives the key twice (as a later
  // value replaces an earlier one); none when there is none.
  std::optional<Index> MemberOf(Index object, std::string_view key) const;
  // Where the value stands: "pages[1].rect.width"; empty for the root. The path is as deep
  // as the document, which its reader bounds (kDeepestJsonNesting).
  std::string PathOf(Index value) const;

  // Room for the document of a text of that many bytes, made before it is built.
  void Reserve(std::size_t textBytes);

  // Building, in the order of the file, as a parser reads it: each value, each key before a
  // member's value, and each container opened before its contents and closed after them.
  void AddNull();
  void AddBoolean(bool value);
  void AddInteger(std::int64_t value);
  void AddUnsigned(std::uint64_t value);
  void AddFloat(double value);
  void AddText(std::string_view text);
  void AddKey(std::string_view key);
  void Open(Kind container);
  void Close();
  // How deep the containers being read nest.
  std::size_t OpenCount() const { return open_.size(); }
  // Where the value read next goes: "pages[1].rect.width"; empty at the top of the file.
  std::string PathOfNext() const;

 private:
  struct Span {
    Index first = 0;
    Index count = 0;
  };
  struct Value {
    Kind kind = Kind::kNull;
    Index container = 0;
    // An object member's key in the buffer of texts.
    Span key;
    union {
      std::int64_t integer;
      double number;
      Span text;
      Span children;
    };
    Value() : integer(0) {}
  };
  struct OpenContainer {
    // Where the container waits among the values being read, and where its contents start.
    std::size_t place;
    std::size_t contents;
    Span key;
    bool hasKey = false;
  };

  static constexpr std::size_t kPathRoom = 48;
  static constexpr std::size_t kBytesPerValueGuess = 24;

  std::string_view TextAt(Span span) const { return std::string_view(texts_).substr(span.first, span.count); }
  void AppendPath(Index value, std::string& path) const;
  Span Keep(std::string_view text);
  // A value held as a whole number: a boolean, an integer or an unsigned one.
  static Value Whole(Kind kind, std::int64_t integer);
  void Add(Value value);

  // values_[0] is the root; a container's contents lie side by side after it is closed.
  std::vector<Value> values_;
  std::string texts_;
  // The values read whose container is still open, in the order read.
  std::vector<Value> pending_;
  std::vector<OpenContainer> open_;
};

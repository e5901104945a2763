/*
 * Stores a JSON document as one flat array in which the contents of each container lie side by
 * side, and names the place of a value as a path. Values arrive in the order of the text through
 * the Add methods, with AddKey before each member and Open and Close around a container. While a
 * container is open its contents wait in pending_, and open_ remembers where they start; Close
 * moves them to values_. The root keeps the first place, which the constructor sets aside. Keys
 * and texts are spans of texts_.
 */
#include "host/base/CJsonDocument.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace {

constexpr std::size_t kLargestIndex = std::numeric_limits<CJsonDocument::Index>::max();

CJsonDocument::Index IndexOf(std::size_t place) {
  if (place >= kLargestIndex) throw std::length_error("a JSON document of more values than it can number");
  return static_cast<CJsonDocument::Index>(place);
}

// Makes paths like pages[2].title: a position follows directly in brackets, a key gets a dot
// unless it comes first.
void AppendPlace(std::string& path, bool inList, std::size_t position, std::string_view key) {
  if (inList) {
    path += "[" + std::to_string(position) + "]";
  } else {
    if (!path.empty()) path += '.';
    path += key;
  }
}

}  // namespace

CJsonDocument::CJsonDocument() : values_(1) {}

CJsonDocument::Span CJsonDocument::Keep(std::string_view text) {
  // The span is taken before the append, so it starts where the new text will. Being an offset, it
  // stays right when texts_ reallocates.
  const Span span{IndexOf(texts_.size()), IndexOf(text.size())};
  texts_.append(text);
  return span;
}

std::optional<CJsonDocument::Index> CJsonDocument::MemberOf(Index object, std::string_view key) const {
  if (KindOf(object) != Kind::kObject) return std::nullopt;
  const Span children = values_[object].children;
  // Searches from the back, so the last of several equal keys wins: "a" in {"a":1,"a":2} finds 2.
  // The counter stays one past the member looked at, so the unsigned index cannot run below zero.
  for (Index member = children.first + children.count; member > children.first; --member) {
    if (KeyOf(member - 1) == key) return member - 1;
  }
  return std::nullopt;
}

std::string CJsonDocument::PathOf(Index value) const {
  std::string path;
  path.reserve(kPathRoom);
  AppendPath(value, path);
  return path;
}

void CJsonDocument::AppendPath(Index value, std::string& path) const {
  if (value == Root()) return;
  const Index container = values_[value].container;
  // The container's path goes first, so the recursion writes from the root inwards. The root
  // itself adds nothing.
  AppendPath(container, path);
  AppendPlace(path, KindOf(container) == Kind::kList, value - values_[container].children.first, KeyOf(value));
}

void CJsonDocument::Reserve(std::size_t textBytes) {
  // A JSON text of n bytes holds fewer than n / 2 values; most hold far fewer, so this is a
  // start that spares the first few reallocations, not a bound.
  values_.reserve(textBytes / kBytesPerValueGuess);
  texts_.reserve(textBytes / 2);
}

// Works from open_ and pending_, because values learn their container only when containers close.
// With key "a" read, its list opened and one value added, the answer is a[1], the place of the
// value to come.
std::string CJsonDocument::PathOfNext() const {
  std::string path;
  for (std::size_t level = 0; level < open_.size(); ++level) {
    const OpenContainer& open = open_[level];
    const bool inList = pending_[open.place].kind == Kind::kList;
    const bool innermost = level + 1 == open_.size();
    // An inner container is the value its container is reading; the innermost reads the next.
    const std::size_t reading = innermost ? pending_.size() : open_[level + 1].place;
    if (inList) {
      AppendPlace(path, true, reading - open.contents, {});
    } else if (!innermost) {
      AppendPlace(path, false, 0, TextAt(pending_[reading].key));
    } else if (open.hasKey) {
      AppendPlace(path, false, 0, TextAt(open.key));
    }
  }
  return path;
}

void CJsonDocument::Add(Value value) {
  if (open_.empty()) {
    // With no container open, the value is the whole document.
    values_[Root()] = value;
    return;
  }
  OpenContainer& open = open_.back();
  if (pending_[open.place].kind == Kind::kObject) {
    value.key = open.key;
    open.hasKey = false;
  }
  pending_.push_back(value);
}

void CJsonDocument::AddNull() { Add(Value()); }

void CJsonDocument::AddBoolean(bool value) { Add(Whole(Kind::kBoolean, value ? 1 : 0)); }

void CJsonDocument::AddInteger(std::int64_t value) { Add(Whole(Kind::kInteger, value)); }

// The bits of the number, read back as unsigned by UnsignedOf.
void CJsonDocument::AddUnsigned(std::uint64_t value) { Add(Whole(Kind::kUnsigned, static_cast<std::int64_t>(value))); }

void CJsonDocument::AddFloat(double value) {
  Value number;
  number.kind = Kind::kFloat;
  number.number = value;
  Add(number);
}

CJsonDocument::Value CJsonDocument::Whole(Kind kind, std::int64_t integer) {
  Value value;
  value.kind = kind;
  value.integer = integer;
  return value;
}

void CJsonDocument::AddText(std::string_view text) {
  Value value;
  value.kind = Kind::kText;
  value.text = Keep(text);
  Add(value);
}

void CJsonDocument::AddKey(std::string_view key) {
  OpenContainer& open = open_.back();
  open.key = Keep(key);
  open.hasKey = true;
}

void CJsonDocument::Open(Kind container) {
  Value value;
  value.kind = container;
  value.children = Span{};
  if (open_.empty()) {
    // A container at the root goes to pending_ and not through Add, which would write it straight
    // to values_; Close expects to find it there.
    pending_.push_back(value);
  } else {
    Add(value);
  }
  // The container has just been pushed, so it is the last entry, and its contents start right
  // behind it.
  open_.push_back(OpenContainer{pending_.size() - 1, pending_.size(), {}, false});
}

// For [1,[2,3]] closing the inner list moves 2 and 3 to places 1 and 2. Closing the outer one
// moves 1 and the inner list to 3 and 4, sets the container of places 1 and 2 to 4, and gives the
// root the span from 3 with count 2.
void CJsonDocument::Close() {
  const OpenContainer open = open_.back();
  open_.pop_back();
  // The contents take their places side by side; the contents of each, laid down when it was
  // closed, learn where their container now stands.
  const Index first = IndexOf(values_.size());
  const std::size_t count = pending_.size() - open.contents;
  values_.insert(values_.end(), pending_.begin() + static_cast<std::ptrdiff_t>(open.contents), pending_.end());
  // Drops the contents just copied; the container stands before them and stays.
  pending_.resize(open.contents);
  for (Index child = first; child < first + count; ++child) {
    const Kind kind = values_[child].kind;
    if (kind != Kind::kList && kind != Kind::kObject) continue;
    const Span contents = values_[child].children;
    for (Index grandchild = contents.first; grandchild < contents.first + contents.count; ++grandchild) {
      values_[grandchild].container = child;
    }
  }
  // Taken only now, after the resize. The span is stored in the pending entry, so it moves along
  // when the enclosing container closes.
  Value& container = pending_[open.place];
  container.children = Span{first, IndexOf(count)};
  if (!open_.empty()) return;
  // The root: its contents' container is the first value.
  values_[Root()] = container;
  // No enclosing Close will set these, so it is done here.
  for (Index child = first; child < first + count; ++child) values_[child].container = Root();
  pending_.clear();
}

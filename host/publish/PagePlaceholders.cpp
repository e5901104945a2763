/*
 * Works out the values for an object's placeholders from its rectangle and writes them into
 * plug-in texts. PlaceholdersOf prepares the values once, and ReplacePlaceholders can then be used
 * on any number of texts with them.
 */
#include "host/publish/PagePlaceholders.h"

#include <array>
#include <numeric>
#include <string_view>

#include "platform/TextScan.h"

namespace {

struct Placeholder {
  std::u16string_view token;
  const CString PlaceholderValues::*value;
};

// The order matters, as PlaceholderAt takes the first match: with "$LEFT$" ahead of "$LEFT$px",
// the longer one would never be found.
constexpr std::array<Placeholder, 4> kPlaceholders = {{
    {u"$ID$", &PlaceholderValues::id},
    {u"$LEFT$px", &PlaceholderValues::leftLength},
    {u"$LEFT$", &PlaceholderValues::left},
    {u"$TOP$", &PlaceholderValues::top},
}};

// The longest placeholder the text starts with; "$LEFT$px" before "$LEFT$".
const Placeholder* PlaceholderAt(std::u16string_view text) {
  for (const Placeholder& placeholder : kPlaceholders) {
    if (text.starts_with(placeholder.token)) return &placeholder;
  }
  return nullptr;
}

}  // namespace

PlaceholderValues PlaceholdersOf(const CString& id, const RECT& rect, int pageWidth) {
  PlaceholderValues values;
  values.id = id;
  values.left.Format(u"%d", rect.left);
  values.top.Format(u"%d", rect.top);
  values.leftLength = BoxLeftLength(rect, pageWidth);
  return values;
}

CString BoxLeftLength(const RECT& box, int pageWidth) {
  // Computed in long long, so that differences of large coordinates do not overflow.
  const long long left = box.left;
  const long long width = static_cast<long long>(box.right) - box.left;
  const long long room = static_cast<long long>(pageWidth) - width;
  CString length;
  // A box at the left edge stays there; one the page does not reach past is never moved.
  if (left <= 0 || room <= 0 || left > room) {
    length.Format(u"%lldpx", left);
    return length;
  }
  // The shortest form of left / room. With left 300, width 200 and pageWidth 1000, room is 800 and
  // the result is min(300px, calc((100vw - 200px) * 3 / 8)): 300px at a viewport of 1000, 150px at
  // 600.
  const long long divisor = std::gcd(left, room);
  const long long numerator = left / divisor;
  const long long denominator = room / divisor;
  // The box ends exactly at pageWidth, so the factor is 1 and is left out.
  if (numerator == denominator) {
    length.Format(u"min(%lldpx, calc(100vw - %lldpx))", left, width);
  } else {
    length.Format(u"min(%lldpx, calc((100vw - %lldpx) * %lld / %lld))", left, width, numerator, denominator);
  }
  return length;
}

CString ReplacePlaceholders(const CString& text, const PlaceholderValues& values) {
  const std::u16string_view input = text.View();
  std::u16string output;
  output.reserve(input.size());
  std::size_t position = 0;
  while (position < input.size()) {
    const std::size_t dollar = FindCodeUnit(input, u'$', position);
    if (dollar == std::u16string_view::npos) break;
    output.append(input.substr(position, dollar - position));
    const Placeholder* match = PlaceholderAt(input.substr(dollar));
    if (match == nullptr) {
      output.push_back(u'$');
      position = dollar + 1;
      continue;
    }
    // The value goes straight to the output and is not scanned again, so a "$" inside it is not
    // replaced.
    output.append((values.*(match->value)).View());
    position = dollar + match->token.size();
  }
  output.append(input.substr(position));
  return CString(std::move(output));
}

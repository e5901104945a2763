#include "host/publish/PagePlaceholders.h"

#include <array>
#include <string_view>

#include "platform/TextScan.h"

namespace {

struct Placeholder {
  std::u16string_view token;
  const CString PlaceholderValues::*value;
};

constexpr std::array<Placeholder, 3> kPlaceholders = {{
    {u"$ID$", &PlaceholderValues::id},
    {u"$LEFT$", &PlaceholderValues::left},
    {u"$TOP$", &PlaceholderValues::top},
}};

}  // namespace

PlaceholderValues PlaceholdersOf(const CString& id, const RECT& rect) {
  PlaceholderValues values;
  values.id = id;
  values.left.Format(u"%d", rect.left);
  values.top.Format(u"%d", rect.top);
  return values;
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
    const std::u16string_view rest = input.substr(dollar);
    const Placeholder* match = nullptr;
    for (const Placeholder& placeholder : kPlaceholders) {
      if (rest.starts_with(placeholder.token)) match = &placeholder;
    }
    if (match == nullptr) {
      output.push_back(u'$');
      position = dollar + 1;
      continue;
    }
    output.append((values.*(match->value)).View());
    position = dollar + match->token.size();
  }
  output.append(input.substr(position));
  return CString(std::move(output));
}

/*
 * Copies the text in one pass, looking one character ahead at each "&" to tell a doubled one from
 * a marker.
 */
#include "framework/ui/rules/MnemonicText.h"

std::u16string WithoutMnemonics(std::u16string_view text) {
  std::u16string plain;
  plain.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != u'&') {
      plain.push_back(text[i]);
    } else if (i + 1 < text.size() && text[i + 1] == u'&') {
      plain.push_back(u'&');
      // Steps over the second "&", so that "&&&A" gives "&A".
      ++i;
    }
  }
  return plain;
}

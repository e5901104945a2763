// A JSON text, such as an icon map file another program wrote, read into the element tree.

#include <string_view>

#include "ElementTree.h"
#include "FuzzInput.h"
#include "framework/CXmlDocument.h"
#include "framework/JsonResult.h"
#include "framework/JsonTokenizer.h"

namespace {

bool SameTokens(const JsonTokenizer& a, const JsonTokenizer& b) {
  if (a.Tokens().size() != b.Tokens().size()) return false;
  for (std::size_t i = 0; i < a.Tokens().size(); ++i) {
    const JsonToken& x = a.Tokens()[i];
    const JsonToken& y = b.Tokens()[i];
    if (x.type != y.type || x.start != y.start || x.end != y.end || x.size != y.size || x.parent != y.parent)
      return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const CString json = TextOfInput(data, size);
  CXmlDocument document;
  const int result = document.ParseJSON(json);
  Require(result == kJsonSuccess || result == kJsonInvalid || result == kJsonUnclosed, "an answer outside the list");
  CheckElementTree(document.root, false);

  // A document read again gives the same answer and tree as a fresh one.
  Require(document.ParseJSON(json) == result, "a second read answers differently");
  CXmlDocument fresh;
  fresh.ParseJSON(json);
  Require(SameElementTree(document.root, fresh.root), "a second read builds another tree");

  // The tree keeps its texts when the text it was read from is gone.
  CXmlDocument fromTemporary;
  fromTemporary.ParseJSON(CString(json));
  Require(SameElementTree(fromTemporary.root, fresh.root), "a tree read from a text since gone differs");

  // The first zero character ends the text, wherever it stands.
  const std::u16string_view text = json.View();
  if (const std::size_t zero = text.find(u'\0'); zero != std::u16string_view::npos) {
    JsonTokenizer whole;
    JsonTokenizer cut;
    Require(whole.Tokenize(text) == cut.Tokenize(text.substr(0, zero)) && SameTokens(whole, cut),
            "text after a zero character changes the tokens");
  }
  return 0;
}

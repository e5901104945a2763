// A JSON text, such as an icon map file another program wrote, read into the element tree.

#include "ElementTree.h"
#include "FuzzInput.h"
#include "framework/CXmlDocument.h"
#include "framework/JsonResult.h"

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
  return 0;
}

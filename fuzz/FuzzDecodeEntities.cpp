// Character references in the text of a document another program wrote.

#include "FuzzInput.h"
#include "framework/CXmlDocument.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const CString text = TextOfInput(data, size);
  const CString decoded = CXmlDocument::DecodeEntities(text);
  Require(decoded.GetLength() <= text.GetLength(), "decoding made a text longer");

  // What the document writes escaped reads back as it was.
  for (const int flags : {0, CXmlDocument::kEncodeQuotes}) {
    Require(CXmlDocument::DecodeEntities(CXmlDocument::EncodeEntities(text, flags)) == text,
            "an escaped text does not decode to itself");
  }
  return 0;
}

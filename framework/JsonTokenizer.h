#pragma once
// Splits a JSON text into tokens in one pass. Strings are not decoded, primitives are only
// checked for their characters, and "/" starts a comment that runs to the end of the line.

#include <string_view>
#include <vector>

#include "framework/CChunkedArray.h"
#include "framework/JsonResult.h"
#include "framework/JsonToken.h"

class JsonTokenizer {
 public:
  // kJsonSuccess, kJsonInvalid or kJsonUnclosed; the text ends at its first zero character.
  // With a bound, kJsonTooDeep for a text that opens a container inside mostNested open ones:
  // a reader that must hold what it reads in bounds stops there.
  int Tokenize(std::u16string_view json, std::size_t mostNested = kAnyJsonNesting);

  const CChunkedArray<JsonToken>& Tokens() const { return tokens_; }

 private:
  int AddToken(int type, int start, int end, int attachTo);
  int CloseContainer(int type, int position, int& attachTo);
  // The index of the closing quote; -1 for an unclosed string, -2 for a bad escape.
  static int ScanString(std::u16string_view json, int opening);
  // The index that ends the primitive; -1 for a character that no primitive may hold.
  static int ScanPrimitive(std::u16string_view json, int first);

  // In chunks: a large map's tokens are most of what reading it costs.
  CChunkedArray<JsonToken> tokens_;
  // Containers not yet closed, innermost last: a closing bracket always belongs to the last.
  std::vector<int> openContainers_;
  // For each token, the top of its parent chain, so that a stray bracket is judged at once.
  CChunkedArray<int> chainTop_;
};

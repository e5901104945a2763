#pragma once
// One value or key found in a JSON text: where it lies and how it nests.

struct JsonToken {
  enum Type { kNotSet = 0, kObject = 1, kArray = 2, kString = 3, kPrimitive = 4 };

  int type = kNotSet;
  // The first character: the bracket of a container, the character after a string's opening quote.
  int start = -1;
  // Just past the token: past the closing bracket, at a string's closing quote; -1 while open.
  int end = -1;
  // Direct children: keys of an object, elements of an array, 1 for a key with its value.
  int size = 0;
  // The enclosing container, or the key whose value this is; -1 at top level.
  int parent = -1;
};

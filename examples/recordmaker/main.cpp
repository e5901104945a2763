// zvrecord: writes the record of a plug-in object made from a recipe file (see RecipeRecord.h).
// The demo's records are made with it, so that their settings can be read and changed as text.

#include <iostream>
#include <string>

#include "examples/recordmaker/RecipeRecord.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "Usage: zvrecord RECIPE.json RECORD\n"
                 "Writes the record of a new Orbalis or Varneth object with the recipe's settings and menu.\n";
    return 2;
  }
  try {
    MakeRecipeRecord(argv[1]).WriteToFile(argv[2]);
  } catch (const std::exception& error) {
    std::cerr << "zvrecord: " << error.what() << '\n';
    return 1;
  }
  return 0;
}

// zvrecord: writes the record of a plug-in object made from a recipe file (see RecipeRecord.h).
// The demo's records are made with it, so that their settings can be read and changed as text.

#include <algorithm>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "examples/recordmaker/RecipeRecord.h"

namespace {

constexpr const char* kUsage =
    "Usage: zvrecord RECIPE.json RECORD\n"
    "Writes the record of a new Orbalis or Varneth object with the recipe's settings and menu.\n";

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string_view> arguments(argv + 1, argv + argc);
  if (std::any_of(arguments.begin(), arguments.end(), [](std::string_view a) { return a == "--help" || a == "-h"; })) {
    std::cout << kUsage;
    return 0;
  }
  if (arguments.size() != 2) {
    std::cerr << "zvrecord: takes RECIPE.json RECORD\nTry 'zvrecord --help'.\n";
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

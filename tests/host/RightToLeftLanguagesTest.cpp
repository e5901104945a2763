// Which language tags zvhost publishes right to left: by the script a tag names, else by the
// likely script of its language, in its region when it names one.

#include <gtest/gtest.h>

#include "host/publish/RightToLeftLanguages.h"

namespace {

TEST(RightToLeftLanguagesTest, FollowsTheScriptOfTheTagOrTheLikelyScriptOfItsLanguage) {
  const struct {
    const char* tag;
    bool rightToLeft;
  } cases[] = {
      // Languages whose likely script runs right to left, with or without a region.
      {"ar", true},
      {"ar-EG", true},
      {"fa", true},
      {"he", true},
      {"he-IL", true},
      {"ur", true},
      {"ps", true},
      {"sd", true},
      {"ug", true},
      {"yi", true},
      {"ckb", true},
      {"dv", true},
      {"syr", true},
      {"nqo", true},
      {"iw", true},
      // Any letter case, "_" as separator.
      {"AR", true},
      {"ar_SA", true},
      {"Fa-Ir", true},
      // A script subtag decides.
      {"az-Arab", true},
      {"pa-Arab-PK", true},
      {"en-Hebr", true},
      {"ar-Latn", false},
      {"ku-Latn-IQ", false},
      {"ff-Adlm", true},
      {"zh-Hant-TW", false},
      // A region changes the likely script of some languages, both ways.
      {"pa-PK", true},
      {"pa-IN", false},
      {"pa", false},
      {"uz-AF", true},
      {"uz", false},
      {"ku-IQ", true},
      {"sd-IN", false},
      {"ug-KZ", false},
      {"ar-419", true},
      // Left to right.
      {"en", false},
      {"de-CH", false},
      {"ja", false},
      {"zh", false},
      {"ru", false},
      {"am", false},
      {"hi", false},
      // Nothing to go by.
      {"", false},
      {"x-ar", false},
      {"arx", false},
      {"a", false},
  };
  for (const auto& c : cases) EXPECT_EQ(IsRightToLeftLanguage(c.tag), c.rightToLeft) << c.tag;
}

}  // namespace

/*
 * Runs the display check against made-up environments handed in as a lookup function, so the
 * variables of the machine that runs the test play no part.
 */
#include <gtest/gtest.h>

#include <map>

#include "host/gui/DisplayCheck.h"

TEST(DisplayCheckTest, FindsADisplayInAnyOfTheVariablesThatNameOneAndOnlyThere) {
  struct Case {
    std::map<std::string, std::string> environment;
    bool hasDisplay;
  };
  const std::vector<Case> cases = {
      {{}, false},
      {{{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}, {"QT_QPA_PLATFORM", ""}}, false},
      {{{"HOME", "/root"}}, false},
      {{{"DISPLAY", ":0"}}, true},
      {{{"WAYLAND_DISPLAY", "wayland-0"}}, true},
      {{{"QT_QPA_PLATFORM", "offscreen"}}, true},
  };
  for (const Case& c : cases) {
    // An unset name answers nullptr and an empty one answers "", and the cases expect both to
    // count as no display.
    const auto missing = MissingDisplay([&](const char* name) -> const char* {
      const auto found = c.environment.find(name);
      return found == c.environment.end() ? nullptr : found->second.c_str();
    });
    EXPECT_EQ(!missing.has_value(), c.hasDisplay) << c.environment.size();
    if (missing) {
      EXPECT_EQ(*missing, "neither DISPLAY nor WAYLAND_DISPLAY is set");
    }
  }
}

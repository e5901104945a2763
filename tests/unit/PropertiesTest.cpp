// Properties of both plug-ins' objects: the sheet that the plug-in file hands an object is
// what Properties shows, over that object and modal to the host's window; an object made
// without one shows nothing.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "orbalis/CZelvoraExtension.h"
#include "varneth/CZelvoraExtension.h"

namespace {

// Records every sheet shown instead of showing it.
template <typename Object>
struct CShownSheets {
  struct CShown {
    Object* object;
    HWND parent;
  };
  static inline std::vector<CShown> shown;
  static void Show(Object& object, HWND parent) { shown.push_back({&object, parent}); }
};

template <typename Object>
class PropertiesTest : public testing::Test {
 protected:
  void SetUp() override { CShownSheets<Object>::shown.clear(); }
};

using PlugInObjects = testing::Types<orbalis::CZelvoraExtension, varneth::CZelvoraExtension>;
TYPED_TEST_SUITE(PropertiesTest, PlugInObjects);

}  // namespace

TYPED_TEST(PropertiesTest, ShowsTheSheetItWasHandedOverItselfForTheHostsWindow) {
  TypeParam object(CShownSheets<TypeParam>::Show);
  // Never drawn on: only handed through.
  const HWND hostWindow = reinterpret_cast<HWND>(std::uintptr_t{0x1000});
  object.Properties(hostWindow);
  object.Properties(nullptr);
  const auto& shown = CShownSheets<TypeParam>::shown;
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0].object, &object);
  EXPECT_EQ(shown[0].parent, hostWindow);
  EXPECT_EQ(shown[1].parent, nullptr);
}

// As the tests and tools make objects: Properties is then a call that does nothing.
TYPED_TEST(PropertiesTest, AnObjectMadeWithoutASheetShowsNone) {
  TypeParam object;
  object.Properties(nullptr);
  EXPECT_TRUE(CShownSheets<TypeParam>::shown.empty());
}

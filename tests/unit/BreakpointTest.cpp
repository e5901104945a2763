/*
 * Runs the same breakpoint tests against both plug-in classes, which share a name but live in
 * different namespaces. Each test gets a new object from its parameter's factory, changes the font
 * size and the map of stored values through WithFields, and checks the CSS rule published for a
 * breakpoint. The map is keyed by the breakpoint number as text, and a breakpoint without a usable
 * stored size falls back to the object's current font size.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "orbalis/CZelvoraExtension.h"
#include "varneth/CZelvoraExtension.h"

namespace {

// What the breakpoint operations of one plug-in need, behind one face for both.
struct PluginUnderTest {
  std::string name;
  std::function<std::unique_ptr<CExtensionInterface>()> create;
  // The selector that opens this plug-in's published rule, the one part of the expected CSS that
  // differs between the two.
  const char* captionSelector;
};

template <typename Extension>
Extension& As(CExtensionInterface& object) {
  return static_cast<Extension&>(object);
}

// Pixels are passed as text because a published size can have a fraction, such as 9.3. The
// comparison is exact, down to the CRLF line ends.
std::string RuleFor(const char* selector, const char* pixels) {
  return std::string(selector) + "\r\n{\r\n   font-size: " + pixels + "px;\r\n}\r\n";
}

class BreakpointTest : public ::testing::TestWithParam<PluginUnderTest> {
 protected:
  void SetUp() override { object_ = GetParam().create(); }

  // The shared fields, which both plug-ins inherit from the same base.
  template <typename Visit>
  void WithFields(Visit visit) {
    // The factory makes one of the two classes, so when this cast gives null the other one must
    // succeed. The visitor gets references to the live fields, so its assignments change the
    // object itself.
    if (auto* orbalisObject = dynamic_cast<orbalis::CZelvoraExtension*>(object_.get())) {
      visit(orbalisObject->fontSize, orbalisObject->currentBreakpoint, orbalisObject->breakpointData,
            [orbalisObject] { orbalisObject->StoreBreakpointData(); });
    } else {
      auto* varnethObject = dynamic_cast<varneth::CZelvoraExtension*>(object_.get());
      visit(varnethObject->fontSize, varnethObject->currentBreakpoint, varnethObject->breakpointData,
            [varnethObject] { varnethObject->StoreBreakpointData(); });
    }
  }
  std::string Css(int breakpoint) { return object_->GetBreakPointCSS(0, 0, breakpoint, 0).ToUtf8(); }
  std::string Rule(const char* pixels) const { return RuleFor(GetParam().captionSelector, pixels); }

  std::unique_ptr<CExtensionInterface> object_;
};

}  // namespace

TEST_P(BreakpointTest, NewObjectPublishesItsOwnSizeForABreakpointWithoutPair) { EXPECT_EQ(Css(0), Rule("13")); }

TEST_P(BreakpointTest, SwitchingToANewBreakpointKeepsTheSizeUntilItIsStored) {
  WithFields([&](int& fontSize, int& currentBreakpoint, CMapStringToString& data, auto store) {
    // Leaving breakpoint -1 stores its size, 10, as the single pair; breakpoint 2 has none yet, so
    // the font size stays as it was.
    object_->LoadBreakpointData(2, 0);
    EXPECT_EQ(currentBreakpoint, 2);
    EXPECT_EQ(fontSize, 10);
    EXPECT_EQ(data.GetCount(), 1);
    fontSize = 14;
    store();
    CString value;
    ASSERT_TRUE(data.Lookup(u"2", value));
    EXPECT_EQ(value, u"14");
    ASSERT_TRUE(data.Lookup(u"-1", value));
    EXPECT_EQ(value, u"10");
    // 14 is now stored under 2, so the rule shows 19 pixels, and still does after the switch back
    // to -1 brings the font size back to 10.
    EXPECT_EQ(Css(2), Rule("19"));
    object_->LoadBreakpointData(-1, 0);
    EXPECT_EQ(fontSize, 10);
    EXPECT_EQ(Css(2), Rule("19"));
  });
}

TEST_P(BreakpointTest, StoredValuesReadAsTheIntegerAtTheStartOfTheFirstField) {
  struct Case {
    const char16_t* stored;
    int loaded;       // fontSize after LoadBreakpointData
    const char* css;  // published with fontSize 11 when the stored size reads as 0
  };
  // Reading stops at the first character that is not part of the number, and a value too large for
  // an int becomes 2147483647. The published pixels are not a plain multiple of the size: 7 gives
  // 9.3 and 9 gives 12, but 97 gives 12 too.
  const Case cases[] = {
      {u"12|x", 12, "16"}, {u"0", 0, "15"},   {u"  7", 7, "9.3"}, {u"+9|", 9, "12"}, {u"-3", -3, "8"},
      {u"abc", 0, "15"},   {u"|14", 0, "15"}, {u"", 0, "15"},     {u"97", 97, "12"}, {u"99999999999", 2147483647, "12"},
  };
  WithFields([&](int& fontSize, int& currentBreakpoint, CMapStringToString& data, auto) {
    for (const Case& c : cases) {
      data.SetAt(u"5", c.stored);
      // 11 publishes as 15, so a css of 15 shows that the stored size read as 0 and the object's
      // own size was used.
      fontSize = 11;
      EXPECT_EQ(Css(5), Rule(c.css)) << CString(c.stored).ToUtf8();
      EXPECT_EQ(fontSize, 11);
      // From the second pass on the object is already at breakpoint 5, so loading it again must
      // not first store the 11 over the value under test.
      object_->LoadBreakpointData(5, 0);
      EXPECT_EQ(fontSize, c.loaded) << CString(c.stored).ToUtf8();
      EXPECT_EQ(currentBreakpoint, 5);
    }
  });
}

TEST_P(BreakpointTest, KeysAreComparedExactly) {
  WithFields([&](int& fontSize, int&, CMapStringToString& data, auto) {
    // Breakpoint 3 looks up the text "3", so neither "03" nor " 3" matches and the size stays 10,
    // published as 13.
    data.SetAt(u"03", u"20");
    data.SetAt(u" 3", u"20");
    object_->LoadBreakpointData(3, 0);
    EXPECT_EQ(fontSize, 10);
    EXPECT_EQ(Css(3), Rule("13"));
  });
}

INSTANTIATE_TEST_SUITE_P(
    BothPlugins, BreakpointTest,
    ::testing::Values(
        PluginUnderTest{"Varneth", [] { return std::make_unique<varneth::CZelvoraExtension>(); }, "#$ID$ ul li a span"},
        PluginUnderTest{"Orbalis", [] { return std::make_unique<orbalis::CZelvoraExtension>(); }, ".$ID$ ul a"}),
    [](const ::testing::TestParamInfo<PluginUnderTest>& plugin) { return plugin.param.name; });

/*
 * Tests the functions a plugin module exports, along with the text copy and object creation
 * helpers they are checked against. ExpectTextCopy holds the copy rule in one place, and both the
 * helper and the entry points of the loaded modules go through it. The parameterised tests run
 * once for each plugin file, with the module loaded afresh by the fixture. Objects made by a
 * module go back to that module's own delete function.
 */
#include "extension/EntryPoints.h"

#include <gtest/gtest.h>

#include <new>
#include <string>
#include <string_view>

#include "PluginModuleFile.h"
#include "extension/ObjectFactory.h"

namespace {

// One call and its outcome. The result is the smaller of capacity and full text length, not the
// count written: for a text of 7, capacity 7 writes 6 characters and a terminator, capacity 8
// writes all 7, and both answer 7.
struct CTextCase {
  int capacity;
  std::u16string_view written;
  int result;
};

constexpr char16_t kUntouched = u'#';

// Calls the entry point with a buffer of the capacity inside a larger one, so that a
// write past the capacity shows.
void ExpectTextCopy(GetToolbarTextFunction entryPoint, const CTextCase& textCase) {
  // The buffer must stay longer than every capacity tried, so that an overrun lands in marked
  // memory.
  std::u16string buffer(128, kUntouched);
  EXPECT_EQ(entryPoint(buffer.data(), textCase.capacity), textCase.result) << textCase.capacity;
  if (textCase.capacity == 0) {
    EXPECT_EQ(buffer, std::u16string(128, kUntouched));
    return;
  }
  const std::size_t written = textCase.written.size();
  EXPECT_EQ(std::u16string_view(buffer).substr(0, written), textCase.written) << textCase.capacity;
  EXPECT_EQ(buffer[written], u'\0') << textCase.capacity;
  // When the text is cut, this is the first unit past the capacity: with capacity 4, three
  // characters and the terminator fill 0 to 3, and index 4 must keep its mark. When the text fits,
  // it shows that the rest is not padded.
  EXPECT_EQ(buffer[written + 1], kUntouched) << textCase.capacity;
}

class EntryPointsTest : public ::testing::TestWithParam<const char*> {
 protected:
  // A fatal failure in SetUp skips the test body, so no entry point is called through a module
  // that failed to load.
  void SetUp() override { ASSERT_TRUE(module_.IsLoaded()) << module_.GetError(); }

  CPluginModuleFile module_{GetParam()};
};

}  // namespace

TEST(CopyTextToBufferTest, CutsTheTextToTheCapacityAndAnswersTheSmallerOfCapacityAndLength) {
  const CTextCase cases[] = {
      {1, u"", 1}, {4, u"Orb", 4}, {7, u"Orbali", 7}, {8, u"Orbalis", 7}, {100, u"Orbalis", 7}, {0, u"", 0},
  };
  for (const CTextCase& textCase : cases) {
    // The lambda fixes the text, which leaves the two parameters an entry point takes.
    ExpectTextCopy([](char16_t* buffer, int capacity) { return CopyTextToBuffer(u"Orbalis", buffer, capacity); },
                   textCase);
  }
}

TEST(CopyTextToBufferTest, WritesNothingForANegativeCapacityOrNoBuffer) {
  std::u16string buffer(8, kUntouched);
  EXPECT_EQ(CopyTextToBuffer(u"Orbalis", buffer.data(), -3), 0);
  // Without a buffer the answer is still the smaller of 10 and 7.
  EXPECT_EQ(CopyTextToBuffer(u"Orbalis", nullptr, 10), 7);
  EXPECT_EQ(buffer, std::u16string(8, kUntouched));
}

TEST(ObjectFactoryTest, AnswersNullWhenMemoryRunsOut) {
  struct CObject {};
  // The return type is spelled out because a lambda that only throws would be deduced to return
  // void.
  EXPECT_EQ(NewOrNull<CObject>([]() -> CObject* { throw std::bad_alloc(); }), nullptr);
  CObject* made = NewOrNull<CObject>([] { return new CObject; });
  EXPECT_NE(made, nullptr);
  delete made;
}

TEST_P(EntryPointsTest, CopiesTheDisplayNameByTheTextCopyRule) {
  // Comparing as string_view compares characters, not pointers. Both names have 7 characters, so
  // one set of cases serves both plugins.
  const std::u16string_view name = std::string_view(GetParam()) == kOrbalisFile ? u"Orbalis" : u"Varneth";
  const CTextCase cases[] = {{4, name.substr(0, 3), 4}, {100, name, 7}, {0, u"", 0}};
  for (const CTextCase& textCase : cases) ExpectTextCopy(module_.GetToolbarText(), textCase);
}

TEST_P(EntryPointsTest, CopiesTheSharedDescriptionByTheTextCopyRule) {
  // The text has 17 characters, so capacity 17 loses the full stop to the terminator yet still
  // answers 17.
  const CTextCase cases[] = {
      {0, u"", 0}, {4, u"Ani", 4}, {100, u"Animated Varneth.", 17}, {17, u"Animated Varneth", 17}};
  for (const CTextCase& textCase : cases) ExpectTextCopy(module_.GetDescription(), textCase);
}

TEST_P(EntryPointsTest, DeletingNullDoesNothing) { module_.DeleteExtensionObject()(nullptr); }

TEST_P(EntryPointsTest, CreatesObjectsWithTheirVersionAndNoAssets) {
  const int expectedVersion = std::string_view(GetParam()) == kOrbalisFile ? 11 : 10;
  CExtensionInterface* first = module_.CreateExtensionObject()();
  // The second object is made while the first is alive, so equal pointers would mean a shared
  // instance.
  CExtensionInterface* second = module_.CreateExtensionObject()();
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_NE(first, second);
  EXPECT_EQ(first->GetVersion(), expectedVersion);
  EXPECT_EQ(second->GetVersion(), expectedVersion);
  EXPECT_TRUE(first->GetAssetFileName(5).IsEmpty());
  EXPECT_EQ(first->GetAssetCount(), 0);
  module_.DeleteExtensionObject()(first);
  module_.DeleteExtensionObject()(second);
}

INSTANTIATE_TEST_SUITE_P(BothPlugins, EntryPointsTest, ::testing::Values(kOrbalisFile, kVarnethFile),
                         [](const ::testing::TestParamInfo<const char*>& parameter) {
                           // GoogleTest allows only letters, digits and underscores in these names
                           // and wants them unique, so the first seven characters of the file
                           // names must satisfy both.
                           return std::string(parameter.param).substr(0, 7);
                         });

// The plug-in files themselves, loaded as the host loads them.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "PluginModuleFile.h"
#include "platform/CArchive.h"
#include "platform/CBitmap.h"
#include "tests/support/RecordArchive.h"

namespace {

// The first test looks each of these up by name in the loaded file.
constexpr const char* kEntryPointNames[] = {kGetToolbarBitmapName, kGetToolbarTextName, kGetDescriptionName,
                                            kCreateExtensionObjectName, kDeleteExtensionObjectName};

// The module fills a buffer owned by the caller and is told its length. The buffer starts zeroed,
// and the returned string ends at the first zero.
std::u16string ToolbarText(const CPluginModuleFile& module) {
  char16_t buffer[32] = {};
  module.GetToolbarText()(buffer, 32);
  return buffer;
}

}  // namespace

TEST(ModuleTest, OrbalisFileLoadsLocallyWithItsFiveEntryPoints) {
  const CPluginModuleFile module(kOrbalisFile);
  ASSERT_TRUE(module.IsLoaded()) << module.GetError();
  for (const char* name : kEntryPointNames) EXPECT_NE(module.FindSymbol(name), nullptr) << name;

  CExtensionInterface* object = module.CreateExtensionObject()();
  ASSERT_NE(object, nullptr);
  EXPECT_EQ(object->GetVersion(), 11);
  // The object goes back to the module that created it, while that module is still in scope.
  module.DeleteExtensionObject()(object);
}

TEST(ModuleTest, KeepsEverythingButTheEntryPointsHidden) {
  for (const char* file : {kOrbalisFile, kVarnethFile}) {
    const CPluginModuleFile module(file);
    ASSERT_TRUE(module.IsLoaded()) << module.GetError();
    for (const char* hidden :
         {"GetModuleDisplayName", "_Z20GetModuleDisplayNamev", "_Z16CopyTextToBufferPKDsPDsi",
          "_ZN7orbalis17CZelvoraExtensionC1EPFvRS0_P7QWidgetE", "_ZN7varneth17CZelvoraExtensionC1EPFvRS0_P7QWidgetE"}) {
      EXPECT_EQ(module.FindSymbol(hidden), nullptr) << file << " shows " << hidden;
    }
  }
}

TEST(ModuleTest, BothPlugInsLoadSideBySideAndKeepToThemselves) {
  const CPluginModuleFile orbalis(kOrbalisFile);
  const CPluginModuleFile varneth(kVarnethFile);
  ASSERT_TRUE(orbalis.IsLoaded()) << orbalis.GetError();
  ASSERT_TRUE(varneth.IsLoaded()) << varneth.GetError();

  EXPECT_EQ(ToolbarText(orbalis), u"Orbalis");
  EXPECT_EQ(ToolbarText(varneth), u"Varneth");

  CExtensionInterface* round = orbalis.CreateExtensionObject()();
  CExtensionInterface* square = varneth.CreateExtensionObject()();
  ASSERT_NE(round, nullptr);
  ASSERT_NE(square, nullptr);
  EXPECT_EQ(round->GetVersion(), 11);
  EXPECT_EQ(square->GetVersion(), 10);
  EXPECT_EQ(round->UseDIV(), TRUE);
  EXPECT_EQ(square->UseDIV(), FALSE);
  EXPECT_EQ(StoreRecord(*round)[0], 100);
  EXPECT_EQ(StoreRecord(*square)[0], 101);

  HBITMAP roundPicture = orbalis.GetToolbarBitmap()();
  HBITMAP squarePicture = varneth.GetToolbarBitmap()();
  ASSERT_NE(roundPicture, nullptr);
  ASSERT_NE(squarePicture, nullptr);
  EXPECT_NE(roundPicture->GetBits(), squarePicture->GetBits());
  DeleteObject(roundPicture);
  DeleteObject(squarePicture);

  orbalis.DeleteExtensionObject()(round);
  varneth.DeleteExtensionObject()(square);
}

TEST(ModuleTest, TheHostCatchesTheArchiveErrorOfAPlugIn) {
  for (const char* file : {kOrbalisFile, kVarnethFile}) {
    const CPluginModuleFile module(file);
    ASSERT_TRUE(module.IsLoaded()) << module.GetError();
    CExtensionInterface* object = module.CreateExtensionObject()();
    ASSERT_NE(object, nullptr);
    std::vector<std::uint8_t> record = StoreRecord(*object);
    record.pop_back();
    EXPECT_THROW(LoadRecord(*object, record), CArchiveException) << file;
    module.DeleteExtensionObject()(object);
  }
}

TEST(ModuleTest, LoadsAgainAfterBeingUnloaded) {
  // The module leaves scope at the end of each round, so the next round opens the file again.
  for (int round = 0; round < 3; ++round) {
    const CPluginModuleFile module(kVarnethFile);
    ASSERT_TRUE(module.IsLoaded()) << module.GetError();
    HBITMAP picture = module.GetToolbarBitmap()();
    EXPECT_NE(picture, nullptr) << round;
    DeleteObject(picture);
  }
}

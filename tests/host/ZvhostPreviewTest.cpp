/*
 * Runs the preview command as a separate process, loads the PNG it writes and compares single
 * pixels with the expected colours. The parameterised test draws both plug-ins at the origin and
 * shifted, and the next one checks that a record's colours reach the picture. The last two tell
 * refused command lines, exit code 2, from an output file that cannot be written, exit code 1.
 */
#include <gtest/gtest.h>

#include <QImage>

#include "ScratchFolder.h"
#include "ZvhostProcess.h"
#include "orbalis/CZelvoraExtension.h"
#include "tests/support/RecordArchive.h"

namespace {

constexpr QRgb kWhite = 0xFFFFFF;
constexpr QRgb kButtonGrey = 0x424242;

// QImage::pixel answers with the alpha in the top byte; the mask drops it, so an opaque 0xFF424242
// equals kButtonGrey.
QRgb PixelAt(const QImage& image, int x, int y) { return image.pixel(x, y) & 0xFFFFFF; }

struct PreviewCase {
  std::string plugin;
  int dx;
  int dy;
};

class ZvhostPreviewTest : public testing::TestWithParam<PreviewCase> {
 protected:
  ScratchFolder folder_;
};

TEST_P(ZvhostPreviewTest, WritesThePreviewOnAWhitePageReachingToTheBoxsEdges) {
  const PreviewCase c = GetParam();
  const std::string png = folder_ / "preview.png";
  // The numbers are left, top, right and bottom. The shifted case gives 10,5,110,65 and expects
  // 110 by 65 pixels, because the page starts at the origin and not at the box's corner.
  const std::string rect = std::to_string(c.dx) + "," + std::to_string(c.dy) + "," + std::to_string(c.dx + 100) + "," +
                           std::to_string(c.dy + 60);
  const ZvhostResult result = RunZvhostProcess({"preview", c.plugin, "--rect", rect, "--out", png});
  ASSERT_EQ(result.exitCode, 0) << result.err;
  EXPECT_EQ(result.out, "");
  EXPECT_EQ(result.err, "");

  const QImage image(QString::fromStdString(png), "PNG");
  ASSERT_FALSE(image.isNull());
  EXPECT_EQ(image.width(), c.dx + 100);
  EXPECT_EQ(image.height(), c.dy + 60);
  auto at = [&](int x, int y) { return PixelAt(image, c.dx + x, c.dy + y); };
  // The button covers columns 0 to 59 of the box; column 60 is already page.
  EXPECT_EQ(at(30, 5), kButtonGrey);
  EXPECT_EQ(at(0, 30), kButtonGrey);
  EXPECT_EQ(at(59, 30), kButtonGrey);
  EXPECT_EQ(at(60, 30), kWhite);
  EXPECT_EQ(at(99, 59), kWhite);
  // The first and last bar, white on the button.
  EXPECT_EQ(at(18, 18), kWhite);
  EXPECT_EQ(at(17, 18), kButtonGrey);
  EXPECT_EQ(at(41, 37), kWhite);
  EXPECT_EQ(at(41, 38), kButtonGrey);
  // Only a shifted box has a column to its left; at the origin x would be -1, outside the image.
  if (c.dx > 0) {
    EXPECT_EQ(PixelAt(image, c.dx - 1, c.dy + 30), kWhite);
  }
}

INSTANTIATE_TEST_SUITE_P(BothPlugins, ZvhostPreviewTest,
                         testing::Values(PreviewCase{"orbalis", 0, 0}, PreviewCase{"varneth", 0, 0},
                                         PreviewCase{"orbalis", 10, 5}, PreviewCase{"varneth", 10, 5}),
                         [](const testing::TestParamInfo<PreviewCase>& param) {
                           return param.param.plugin + (param.param.dx == 0 ? "AtTheOrigin" : "Shifted");
                         });

TEST(ZvhostPreviewRecordTest, DrawsWithTheSettingsOfTheGivenRecord) {
  ScratchFolder folder;
  orbalis::CZelvoraExtension extension;
  // The record's colours hold red in the lowest byte and QRgb holds it in the third, so 0x0000FF
  // here is read back as 0xFF0000.
  extension.iconColor = 0x0000FF;  // red
  extension.backColor = 0x00FF00;  // green
  const std::string record = folder / "red.rec";
  StoreRecordFile(extension, record);

  const std::string png = folder / "preview.png";
  const ZvhostResult result =
      RunZvhostProcess({"preview", "orbalis", "--record", record, "--rect", "0,0,100,60", "--out", png});
  ASSERT_EQ(result.exitCode, 0) << result.err;
  const QImage image(QString::fromStdString(png), "PNG");
  ASSERT_FALSE(image.isNull());
  EXPECT_EQ(PixelAt(image, 20, 20), 0xFF0000u);
  EXPECT_EQ(PixelAt(image, 30, 5), 0x00FF00u);
}

TEST(ZvhostPreviewFailureTest, RefusesAMissingBoxOrFileAndAPageWithoutPixels) {
  ScratchFolder folder;
  const std::string png = folder / "preview.png";
  // In order: no box, no output file, no width, a box wholly left of and above the origin, a page
  // too wide, and three numbers instead of four. Each has at least four words, which the failure
  // message's arguments[3] relies on.
  const std::vector<std::vector<std::string>> refused = {
      {"preview", "orbalis", "--out", png},
      {"preview", "orbalis", "--rect", "0,0,100,60"},
      {"preview", "orbalis", "--rect", "0,0,0,60", "--out", png},
      {"preview", "orbalis", "--rect", "-50,-50,-10,-10", "--out", png},
      {"preview", "orbalis", "--rect", "0,0,100000,60", "--out", png},
      {"preview", "orbalis", "--rect", "0,0,100", "--out", png},
  };
  for (const auto& arguments : refused) {
    const ZvhostResult result = RunZvhostProcess(arguments);
    EXPECT_EQ(result.exitCode, 2) << arguments[2] << " " << arguments[3];
    EXPECT_TRUE(result.err.starts_with("zvhost: ")) << result.err;
  }
  EXPECT_FALSE(std::filesystem::exists(png));
}

TEST(ZvhostPreviewFailureTest, ReportsAFileThatCannotBeWritten) {
  ScratchFolder folder;
  const std::string png = folder / "no-such-folder/preview.png";
  const ZvhostResult result = RunZvhostProcess({"preview", "varneth", "--rect", "0,0,100,60", "--out", png});
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_TRUE(result.err.starts_with("zvhost: cannot write " + png)) << result.err;
}

}  // namespace

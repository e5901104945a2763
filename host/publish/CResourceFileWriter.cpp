#include "host/publish/CResourceFileWriter.h"

#include "host/base/HostError.h"
#include "host/base/HostFiles.h"
#include "host/publish/resources/FontAwesomeStyleSheet.h"
#include "host/publish/resources/MenuAccessScript.h"
#include "host/publish/resources/Woff2Encoder.h"
#include "platform/FileSystem.h"

namespace fs = std::filesystem;

namespace {

// Stops the run unless file is a regular file, looked at without reading it: a pipe there is
// not opened to wait for a writer. A missing file is told with what to do about it (whenMissing,
// which starts with its own punctuation).
void RequireRegularFile(const std::string& name, const fs::path& file, const std::string& whenMissing) {
  const FileReadResult probe = ProbeRegularFile(FromPath(file));
  if (probe.error == FileReadError::kMissing) {
    throw CHostError(name + ": " + file.string() + " is missing" + whenMissing);
  }
  if (!probe) {
    throw CHostError(name + ": cannot read " + file.string() + ": " + DescribeFileReadError(probe, kLargestInputFile));
  }
}

}  // namespace

CResourceFileWriter::CResourceFileWriter(const SiteDescription& site, fs::path sharedFiles, fs::path outputFolder,
                                         CPublishedFiles& published, CWebFontCache fontCache)
    : site_(site),
      sharedFiles_(std::move(sharedFiles)),
      outputFolder_(std::move(outputFolder)),
      published_(published),
      fontCache_(std::move(fontCache)) {}

void CResourceFileWriter::PublishJQuery(const std::string& name, const std::string& version) {
  const fs::path source = sharedFiles_ / name;
  if (IsWrittenFrom(name, source)) return;
  RequireRegularFile(name, source, ": zvhost's shared files are not all there");
  // Make sure the file holds the build that the plug-in asked for.
  const std::string script = ReadWholeFile(source);
  if (!script.starts_with("/*! jQuery v" + version + " ")) {
    throw CHostError(name + ": " + source.string() + " is not jQuery " + version);
  }
  WriteIntoOutput(script, name, source, true);
}

void CResourceFileWriter::PublishFontAwesome() {
  const fs::path fontFolder = ToPath(site_.fontAwesomeFolder);
  const fs::path font = fontFolder / kFontAwesomeFontFile;
  // The class style sheet of the same package: its css/ folder beside the fonts/ folder.
  const fs::path styleSheet = fontFolder.parent_path().parent_path() / "css" / kFontAwesomeStyleSheet;
  if (IsWrittenFrom(kFontAwesomeFontFile, font) && IsWrittenFrom(kFontAwesomeStyleSheet, styleSheet)) return;
  for (const fs::path& file : {font, styleSheet}) {
    RequireRegularFile(kFontAwesomeFontFile, file,
                       "; give the fonts folder of Font Awesome 4.7 as fontAwesomeFolder "
                       "(Debian package fonts-font-awesome)");
  }
  CopyIntoOutput(font, kFontAwesomeFontFile);
  PublishFontAwesomeWoff2(font);
  if (IsWrittenFrom(kFontAwesomeStyleSheet, styleSheet)) return;
  const std::optional<std::string> rewritten =
      RewriteFontAwesomeStyleSheet(ReadWholeFile(styleSheet), kFontAwesomeWoff2File, kFontAwesomeFontFile);
  if (!rewritten)
    throw CHostError(styleSheet.string() + " has no @font-face rule; it is not the Font Awesome style sheet");
  WriteIntoOutput(*rewritten, kFontAwesomeStyleSheet, styleSheet, false);
}

void CResourceFileWriter::PublishFontAwesomeWoff2(const fs::path& font) {
  // The package's own WOFF2 of the font when it has one, else one made of the TrueType file.
  const fs::path own = font.parent_path() / kFontAwesomeWoff2File;
  std::error_code error;
  if (fs::is_regular_file(own, error)) {
    CopyIntoOutput(own, kFontAwesomeWoff2File);
  } else if (ClaimOutputName(kFontAwesomeWoff2File, font)) {
    const std::string woff2 =
        fontCache_.FontOf(font, "the whole font; " + Woff2Making(),
                          [&](const std::string& bytes) { return EncodeWoff2(bytes, font.string()); });
    WriteWholeFile(outputFolder_ / kFontAwesomeWoff2File, woff2);
  }
}

void CResourceFileWriter::PublishMenuAccessScript() {
  // zvhost carries the script itself; its name stands for its source.
  WriteIntoOutput(MenuAccessScript(), kMenuAccessScriptFile, kMenuAccessScriptFile, false);
}

void CResourceFileWriter::PublishSiteFile(const fs::path& file) { CopyIntoOutput(file, file.filename().string()); }

void CResourceFileWriter::PublishCaptionFont(const fs::path& font, const WebFontFile& published) {
  if (ClaimOutputName(published.name, font)) captionFonts_.push_back({font, published});
}

void CResourceFileWriter::WriteCaptionFonts(const CCharacterSet& characters) {
  for (const CaptionFont& font : captionFonts_) {
    WriteWholeFile(outputFolder_ / font.file.name, WebFontBytes(font.source, font.file, characters, fontCache_));
  }
}

bool CResourceFileWriter::IsWrittenFrom(const std::string& name, const fs::path& source) const {
  return published_.IsPublishedFrom(name, source);
}

void CResourceFileWriter::CopyIntoOutput(const fs::path& source, const std::string& name) {
  if (IsWrittenFrom(name, source)) return;
  WriteIntoOutput(ReadWholeFile(source), name, source, true);
}

bool CResourceFileWriter::ClaimOutputName(const std::string& name, const fs::path& source, bool copiedAsIs) {
  return published_.Claim(name, {source.string(), source, copiedAsIs});
}

void CResourceFileWriter::WriteIntoOutput(std::string_view content, const std::string& name, const fs::path& source,
                                          bool copiedAsIs) {
  if (ClaimOutputName(name, source, copiedAsIs)) WriteWholeFile(outputFolder_ / name, content);
}

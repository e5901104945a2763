// zvhost preview as it runs: the object's editor preview, drawn on a white page as the host's
// editor draws it, written to a PNG file.

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageWriter>

#include "host/base/ExitCode.h"
#include "host/base/HostError.h"
#include "host/base/HostFiles.h"
#include "host/base/NumberParsing.h"
#include "host/cli/CCommandContext.h"
#include "host/cli/ObjectOptions.h"
#include "host/draw/DrawingRuns.h"
#include "host/plugins/CHostObject.h"
#include "host/site/ObjectRecord.h"
#include "platform/qt/CQtDeviceContext.h"

namespace {

// Qt's painter and image sizes stay safe below this on every side.
constexpr int kMaximumCanvasSide = 32767;

struct PreviewRequest {
  std::optional<std::filesystem::path> recordFile;
  RECT box;
  std::filesystem::path outFile;
};

const std::string& RequiredValue(const CParsedArguments& arguments, const std::string& option) {
  const std::string* value = arguments.Value(option);
  if (value == nullptr) throw CUsageError("preview needs " + option);
  return *value;
}

// The page runs from its origin to the box's right and bottom edges.
void CheckCanvasSize(const RECT& box) {
  if (box.right < 1 || box.bottom < 1 || box.right > kMaximumCanvasSide || box.bottom > kMaximumCanvasSide) {
    throw CUsageError(kRectOption + " must end between 1 and " + std::to_string(kMaximumCanvasSide) +
                      " pixels right of and below the page's origin, not at " + std::to_string(box.right) + "," +
                      std::to_string(box.bottom));
  }
}

PreviewRequest ParseRequest(const CParsedArguments& arguments) {
  PreviewRequest request;
  if (const std::string* record = arguments.Value(kRecordOption)) request.recordFile = *record;
  request.box = ParseRect(RequiredValue(arguments, kRectOption), kRectOption);
  CheckCanvasSize(request.box);
  request.outFile = RequiredValue(arguments, kOutOption);
  return request;
}

QImage DrawPreview(const CHostObject& object, const RECT& box) {
  QImage page(box.right, box.bottom, QImage::Format_RGB32);
  if (page.isNull())
    throw CHostError("cannot make a page of " + std::to_string(box.right) + " x " + std::to_string(box.bottom) +
                     " pixels");
  page.fill(Qt::white);
  CQtDeviceContext dc(&page);
  object->Draw(&dc, &box);
  return page;
}

// Encoded in memory and written as a whole file, whose every write is checked: Qt's own file
// writer reports success on a full disk.
void WritePng(const QImage& page, const std::filesystem::path& file) {
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, "png");
  if (!writer.write(page))
    throw CHostError("cannot write " + file.string() + ": " + writer.errorString().toStdString());
  WriteWholeFile(file, std::string_view(png.constData(), static_cast<std::size_t>(png.size())));
}

}  // namespace

int RunPreview(CCommandContext& context) {
  // Everything on the command line is checked before any plug-in is loaded.
  const PreviewRequest request = ParseRequest(context.Arguments());
  const CHostObject object(context.LoadNamedPlugin(context.Operands()[0]));
  if (request.recordFile) LoadRecordFile(object, *request.recordFile);
  object->Move(&request.box);
  WritePng(DrawPreview(object, request.box), request.outFile);
  return kExitSuccess;
}

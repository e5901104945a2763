// The clipboard of the running Qt application: a format is a MIME type of that name, which Qt
// registers with the window system under the same name.

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <algorithm>

#include "platform/CClipboard.h"

namespace {

QString FormatName(std::u16string_view format) {
  return QString::fromUtf16(format.data(), static_cast<qsizetype>(format.size()));
}

class CQtClipboard final : public CClipboard {
 public:
  bool IsFormatAvailable(std::u16string_view format) override {
    const QMimeData* data = Offered();
    return data && data->hasFormat(FormatName(format));
  }

  bool SetData(std::u16string_view format, std::span<const std::uint8_t> bytes) override {
    QClipboard* clipboard = Clipboard();
    if (!clipboard) return false;
    auto* data = new QMimeData;
    const QByteArray block(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
    data->setData(FormatName(format), block);
    clipboard->setMimeData(data);
    // A window system may refuse the clipboard to this program; only what reads back counts.
    const std::optional<std::vector<std::uint8_t>> held = GetData(format);
    return held && std::equal(held->begin(), held->end(), bytes.begin(), bytes.end());
  }

  std::optional<std::vector<std::uint8_t>> GetData(std::u16string_view format) override {
    const QMimeData* data = Offered();
    const QString name = FormatName(format);
    if (!data || !data->hasFormat(name)) return std::nullopt;
    const QByteArray block = data->data(name);
    return std::vector<std::uint8_t>(block.begin(), block.end());
  }

 private:
  static QClipboard* Clipboard() {
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) ? QGuiApplication::clipboard() : nullptr;
  }
  static const QMimeData* Offered() {
    QClipboard* clipboard = Clipboard();
    return clipboard ? clipboard->mimeData() : nullptr;
  }
};

}  // namespace

CClipboard& CClipboard::System() {
  static CQtClipboard clipboard;
  return clipboard;
}

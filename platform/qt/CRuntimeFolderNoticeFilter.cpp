#include "platform/qt/CRuntimeFolderNoticeFilter.h"

#include <QString>
#include <cstdio>

namespace {

// The handler the newest filter hands every other message on to; a message handler is a plain
// function, so it lives here.
QtMessageHandler passedOn = nullptr;

bool IsRuntimeFolderNotice(const QString& message) {
  return message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set"));
}

void DropRuntimeFolderNotice(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (IsRuntimeFolderNotice(message)) return;
  if (passedOn != nullptr) {
    passedOn(type, context, message);
  } else {
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
  }
}

}  // namespace

CRuntimeFolderNoticeFilter::CRuntimeFolderNoticeFilter() : outerPassedOn_(passedOn) {
  passedOn = qInstallMessageHandler(DropRuntimeFolderNotice);
}

CRuntimeFolderNoticeFilter::~CRuntimeFolderNoticeFilter() {
  qInstallMessageHandler(passedOn);
  passedOn = outerPassedOn_;
}

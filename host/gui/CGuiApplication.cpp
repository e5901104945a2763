/*
 * Starts Qt on the display and turns a display that cannot be opened into a one-line error. The
 * constructor first checks that there is a display, then builds the QApplication while a temporary
 * message handler holds back what Qt says. Once the application stands, the previous handler
 * returns and the held messages are replayed in order.
 */
#include "host/gui/CGuiApplication.h"

#include <unistd.h>

#include <QApplication>
#include <cstdio>
#include <vector>

#include "host/base/ExitCode.h"
#include "host/base/HostError.h"
#include "host/gui/DisplayCheck.h"
#include "platform/qt/CRuntimeFolderNoticeFilter.h"

namespace {

// What Qt says while it opens the display. Its last warning names the reason a display
// could not be opened; everything is handed on unchanged once the display is open.
struct HeldMessage {
  QtMsgType type;
  // Qt's own texts, which live as long as the program.
  const char* file;
  int line;
  const char* function;
  const char* category;
  QString text;
};

struct StartupMessages {
  std::string command;
  std::vector<HeldMessage> held;
  QString lastWarning;
};

// Points at the constructor's local messages while the application is being built and is null
// otherwise, so HoldStartupMessage must be installed only in between.
StartupMessages* startupMessages = nullptr;

void HoldStartupMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type != QtFatalMsg) {
    startupMessages->held.push_back({type, context.file, context.line, context.function, context.category, message});
    if (type == QtWarningMsg || type == QtCriticalMsg) startupMessages->lastWarning = message;
    return;
  }
  // Without an earlier warning, the first line of Qt's fatal message serves as the reason.
  const QString reason =
      startupMessages->lastWarning.isEmpty() ? message.section('\n', 0, 0) : startupMessages->lastWarning;
  const std::string line = ErrorLine(startupMessages->command + " cannot open the display: " + reason.toStdString());
  std::fputs(line.c_str(), stderr);
  std::fflush(stderr);
  // Leaves without running destructors or exit handlers, as the application is only half built;
  // _exit does not flush stdio, hence the fflush before it.
  _exit(kExitFailure);
}

}  // namespace

CGuiApplication::CGuiApplication(const std::string& command) {
  if (const std::optional<std::string> missing = MissingDisplay()) {
    throw CHostError(command + " needs a display, and " + *missing);
  }
  // The second entry stays null, which ends the list as argv requires.
  argv_[0] = programName_.data();
  StartupMessages messages{command, {}, {}};
  startupMessages = &messages;
  const QtMessageHandler previous = qInstallMessageHandler(HoldStartupMessage);
  application_ = std::make_unique<QApplication>(argc_, argv_);
  qInstallMessageHandler(previous);
  noticeFilter_ = std::make_unique<CRuntimeFolderNoticeFilter>();
  startupMessages = nullptr;
  for (const HeldMessage& message : messages.held) {
    const QMessageLogContext context(message.file, message.line, message.function, message.category);
    qt_message_output(message.type, context, message.text);
  }
  QCoreApplication::setOrganizationName(kOrganisation);
  QCoreApplication::setApplicationName(kApplication);
}

CGuiApplication::~CGuiApplication() {
  // The application goes first, so that the filter is still there while Qt shuts down.
  application_.reset();
  noticeFilter_.reset();
}

int CGuiApplication::Run() { return QApplication::exec(); }

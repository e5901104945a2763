#include "host/gui/CGuiApplication.h"

#include <unistd.h>

#include <QApplication>
#include <cstdio>
#include <vector>

#include "host/base/ExitCode.h"
#include "host/base/HostError.h"
#include "host/gui/DisplayCheck.h"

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

StartupMessages* startupMessages = nullptr;

// Qt says so when the environment names no runtime folder, and makes one of its own
// (/tmp/runtime-USER), which is all the host needs: the notice is not passed on.
bool IsRuntimeFolderNotice(const QString& message) {
  return message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set"));
}

QtMessageHandler passedOn = nullptr;

void DropRuntimeFolderNotice(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (IsRuntimeFolderNotice(message)) return;
  if (passedOn != nullptr) {
    passedOn(type, context, message);
  } else {
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
  }
}

void HoldStartupMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type != QtFatalMsg) {
    startupMessages->held.push_back({type, context.file, context.line, context.function, context.category, message});
    if (type == QtWarningMsg || type == QtCriticalMsg) startupMessages->lastWarning = message;
    return;
  }
  const QString reason =
      startupMessages->lastWarning.isEmpty() ? message.section('\n', 0, 0) : startupMessages->lastWarning;
  const std::string line = ErrorLine(startupMessages->command + " cannot open the display: " + reason.toStdString());
  std::fputs(line.c_str(), stderr);
  std::fflush(stderr);
  _exit(kExitFailure);
}

}  // namespace

CGuiApplication::CGuiApplication(const std::string& command) {
  if (const std::optional<std::string> missing = MissingDisplay()) {
    throw CHostError(command + " needs a display, and " + *missing);
  }
  argv_[0] = programName_.data();
  StartupMessages messages{command, {}, {}};
  startupMessages = &messages;
  const QtMessageHandler previous = qInstallMessageHandler(HoldStartupMessage);
  application_ = std::make_unique<QApplication>(argc_, argv_);
  passedOn = previous;
  qInstallMessageHandler(DropRuntimeFolderNotice);
  startupMessages = nullptr;
  for (const HeldMessage& message : messages.held) {
    const QMessageLogContext context(message.file, message.line, message.function, message.category);
    qt_message_output(message.type, context, message.text);
  }
  QCoreApplication::setOrganizationName(kOrganisation);
  QCoreApplication::setApplicationName(kApplication);
}

CGuiApplication::~CGuiApplication() {
  application_.reset();
  qInstallMessageHandler(passedOn);
}

int CGuiApplication::Run() { return QApplication::exec(); }

/*
 * Settles in the constructor whether to borrow the running application or own an offscreen one;
 * the destructor ends only an owned one.
 */
#include "platform/qt/CQtGuiSession.h"

#include <QGuiApplication>

#include "platform/qt/CRuntimeFolderNoticeFilter.h"

namespace {

char programName[] = "zelvora";
char platformOption[] = "-platform";
char offscreenPlatform[] = "offscreen";

}  // namespace

CQtGuiSession::CQtGuiSession() {
  QCoreApplication* running = QCoreApplication::instance();
  if (running != nullptr) {
    available_ = qobject_cast<QGuiApplication*>(running) != nullptr;
    return;
  }
  argv_[0] = programName;
  argv_[1] = platformOption;
  argv_[2] = offscreenPlatform;
  // The fourth entry stays null, so argv_[argc_] ends the list.
  argc_ = 3;
  noticeFilter_ = std::make_unique<CRuntimeFolderNoticeFilter>();
  ownApplication_ = std::make_unique<QGuiApplication>(argc_, argv_);
  available_ = true;
}

// Defined here, where both owned types are complete; reverse member order ends the application
// before the filter.
CQtGuiSession::~CQtGuiSession() = default;

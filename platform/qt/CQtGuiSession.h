#pragma once
// Qt's fonts and screens need a GUI application. A session uses the one that runs, or starts
// one on the offscreen platform for its own lifetime only, so that a host without a display
// (or a test) measures text like the editor does and no application object outlives the call.

#include <memory>

class CRuntimeFolderNoticeFilter;
class QGuiApplication;

class CQtGuiSession {
 public:
  CQtGuiSession();
  ~CQtGuiSession();
  CQtGuiSession(const CQtGuiSession&) = delete;
  CQtGuiSession& operator=(const CQtGuiSession&) = delete;

  // False when a non-GUI application already runs: it cannot be replaced by a GUI one.
  bool IsAvailable() const { return available_; }

 private:
  // The application keeps references to both for its whole life.
  int argc_ = 0;
  char* argv_[4] = {};
  // Qt's notice of the runtime folder would reach the host's standard error; it outlives the
  // application, which may say it on its way out too.
  std::unique_ptr<CRuntimeFolderNoticeFilter> noticeFilter_;
  std::unique_ptr<QGuiApplication> ownApplication_;
  bool available_ = false;
};

#pragma once
// The host's application object for the commands that show windows. The host owns it, as the
// plug-ins' dialogs expect: they open on its display and keep their settings under the host's
// organisation and application names.

#include <memory>
#include <string>

class CRuntimeFolderNoticeFilter;
class QApplication;

class CGuiApplication {
 public:
  static constexpr const char* kOrganisation = "Zelvora";
  static constexpr const char* kApplication = "zvhost";

  // Starts the application on the display. Throws CHostError naming the command when there
  // is no display; a display that cannot be opened ends the process with the same kind of
  // one-line error and exit code 1, since Qt cannot go on without one.
  explicit CGuiApplication(const std::string& command);
  ~CGuiApplication();
  CGuiApplication(const CGuiApplication&) = delete;
  CGuiApplication& operator=(const CGuiApplication&) = delete;

  int Run();

 private:
  // The application keeps references to both for its whole life.
  int argc_ = 1;
  char* argv_[2] = {};
  std::string programName_ = "zvhost";
  // Keeps Qt's notice of the runtime folder it makes off standard error.
  std::unique_ptr<CRuntimeFolderNoticeFilter> noticeFilter_;
  std::unique_ptr<QApplication> application_;
};

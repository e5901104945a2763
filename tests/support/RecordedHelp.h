#pragma once
// Keeps the paths that the Help buttons and OpenHelpFile would open instead of opening them,
// answering each as the desktop would; the desktop's opener comes back when the scope ends.

#include <string>
#include <vector>

#include "extension/HelpFile.h"

class RecordedHelp {
 public:
  explicit RecordedHelp(DesktopOpenResult answer = DesktopOpenResult::kOpened)
      : previous_(SetHelpFileOpener([this, answer](const std::string& path) {
          paths.push_back(path);
          return answer;
        })) {}
  ~RecordedHelp() { SetHelpFileOpener(previous_); }
  RecordedHelp(const RecordedHelp&) = delete;
  RecordedHelp& operator=(const RecordedHelp&) = delete;

  std::vector<std::string> paths;

 private:
  HelpFileOpener previous_;
};

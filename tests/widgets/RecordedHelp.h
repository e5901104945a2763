#pragma once
// Keeps the paths the Help buttons would open instead of opening them; the desktop's opener
// comes back when the scope ends.

#include <string>
#include <vector>

#include "extension/HelpFile.h"

class RecordedHelp {
 public:
  RecordedHelp()
      : previous_(SetHelpFileOpener([this](const std::string& path) {
          paths.push_back(path);
          return DesktopOpenResult::kOpened;
        })) {}
  ~RecordedHelp() { SetHelpFileOpener(previous_); }
  RecordedHelp(const RecordedHelp&) = delete;
  RecordedHelp& operator=(const RecordedHelp&) = delete;

  std::vector<std::string> paths;

 private:
  HelpFileOpener previous_;
};

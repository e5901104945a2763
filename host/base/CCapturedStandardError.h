#pragma once
// Standard error caught while a library call runs, for libraries that print lines of their
// own: what the call wrote there is handed back instead of reaching the terminal.

#include <string>

class CCapturedStandardError {
 public:
  // From now on, what is written to standard error (file descriptor 2) is kept; when no
  // file can be made to keep it, it is written as before.
  CCapturedStandardError();
  // Puts standard error back, dropping what was kept but not taken.
  ~CCapturedStandardError();
  CCapturedStandardError(const CCapturedStandardError&) = delete;
  CCapturedStandardError& operator=(const CCapturedStandardError&) = delete;

  // Puts standard error back and answers what was written meanwhile.
  std::string Release();

 private:
  int saved_ = -1;
  int kept_ = -1;
};

#pragma once
// zvhost serve run as a process of its own for a test: what it writes is read as it comes, and
// the test ends it with a signal as a user ends it, and learns how it ended.

#include <sys/types.h>

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

class CServeProcess {
 public:
  // zvhost with the arguments and, beside the headless environment, the settings.
  CServeProcess(const std::vector<std::string>& arguments, const std::vector<std::string>& settings);
  // Kills it, if it still runs.
  ~CServeProcess();
  CServeProcess(const CServeProcess&) = delete;
  CServeProcess& operator=(const CServeProcess&) = delete;

  // Everything it wrote to standard output or error so far, once the text is among it or the
  // time ran out.
  std::string OutputOnceItSays(std::string_view text, std::chrono::milliseconds patience = std::chrono::seconds(30));
  std::string ErrorsOnceTheySay(std::string_view text, std::chrono::milliseconds patience = std::chrono::seconds(30));
  // The port of the address it printed once it serves; 0 when it never did.
  int Port();
  // Sends the signal and waits for it to end; answers its exit code (-1 when it did not end).
  int Stop(int signal, std::chrono::milliseconds patience = std::chrono::seconds(10));

 private:
  void ReadWaiting();

  pid_t child_ = -1;
  int out_ = -1;
  int err_ = -1;
  std::string outText_;
  std::string errText_;
};

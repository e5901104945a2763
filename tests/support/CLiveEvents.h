#pragma once
// The event stream of a site served live (zvhost serve, the editor's Preview), as its pages
// hear it, for a test that waits for a change.

#include <chrono>
#include <string>
#include <string_view>

class CLiveEvents {
 public:
  // Listens to the server on 127.0.0.1 at the port, and takes its greeting.
  explicit CLiveEvents(int port);
  ~CLiveEvents();
  CLiveEvents(const CLiveEvents&) = delete;
  CLiveEvents& operator=(const CLiveEvents&) = delete;

  const std::string& Greeting() const { return greeting_; }
  // Everything that came since the last Forget, once the text is among it or the time ran out.
  std::string Until(std::string_view text, std::chrono::milliseconds patience = std::chrono::seconds(10));
  void Forget() { received_.clear(); }

 private:
  int socket_;
  std::string greeting_;
  std::string received_;
};

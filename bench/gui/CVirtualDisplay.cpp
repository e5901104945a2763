/*
 * Runs Xvfb as a child process, learns its display number through a pipe and watches its root
 * window over XCB. The constructor starts the server before it connects, and the destructor undoes
 * both in reverse. Map events queue up between calls, so a caller drains them before it starts the
 * program whose window it awaits.
 */
#include "CVirtualDisplay.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <stdexcept>

extern char** environ;

namespace {

constexpr auto kServerStart = std::chrono::seconds(20);

// The display number Xvfb writes to the pipe once it takes connections.
std::string ReadDisplayNumber(int pipe) {
  std::string number;
  // One deadline covers all the reads, so a number arriving in pieces gets no extra time.
  const auto deadline = std::chrono::steady_clock::now() + kServerStart;
  while (number.empty() || number.back() != '\n') {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    pollfd ready{pipe, POLLIN, 0};
    if (left.count() <= 0 || poll(&ready, 1, static_cast<int>(left.count())) <= 0) break;
    char ch = 0;
    if (read(pipe, &ch, 1) != 1) break;
    number += ch;
  }
  if (number.empty() || number.back() != '\n') throw std::runtime_error("Xvfb did not start (is it installed?)");
  number.pop_back();
  return number;
}

void StopServer(pid_t server) {
  kill(server, SIGTERM);
  waitpid(server, nullptr, 0);
}

pid_t StartServer(int pipeEnd) {
  const std::string fd = std::to_string(pipeEnd);
  // With -displayfd the server picks a free display itself and writes its number to the inherited
  // pipe end.
  const char* const argv[] = {"Xvfb",         "-displayfd", fd.c_str(), "-screen", "0",
                              "1280x1024x24", "-nolisten",  "tcp",      nullptr};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  pid_t pid = -1;
  const int started = posix_spawnp(&pid, "Xvfb", &actions, nullptr, const_cast<char* const*>(argv), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (started != 0) throw std::runtime_error(std::string("cannot start Xvfb: ") + std::strerror(started));
  return pid;
}

}  // namespace

CVirtualDisplay::CVirtualDisplay() {
  int ends[2];
  if (pipe(ends) != 0) throw std::runtime_error("cannot make a pipe for Xvfb");
  server_ = StartServer(ends[1]);
  // Without this close, the read would not see the end of the pipe if the server died, and would
  // wait out the deadline.
  close(ends[1]);
  // A throwing constructor runs no destructor, so each failure from here on stops the server
  // itself.
  try {
    name_ = ":" + ReadDisplayNumber(ends[0]);
  } catch (...) {
    close(ends[0]);
    StopServer(server_);
    throw;
  }
  close(ends[0]);
  connection_ = xcb_connect(name_.c_str(), nullptr);
  if (xcb_connection_has_error(connection_) != 0) {
    xcb_disconnect(connection_);
    StopServer(server_);
    throw std::runtime_error("cannot connect to Xvfb on " + name_);
  }
  // The root window tells of every top-level window mapped on it.
  const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data;
  const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
  xcb_change_window_attributes(connection_, screen->root, XCB_CW_EVENT_MASK, &mask);
  xcb_flush(connection_);
}

CVirtualDisplay::~CVirtualDisplay() {
  xcb_disconnect(connection_);
  StopServer(server_);
}

void CVirtualDisplay::Drain() {
  while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) std::free(event);
}

bool CVirtualDisplay::WaitForMappedWindow(std::chrono::milliseconds patience) {
  const auto deadline = std::chrono::steady_clock::now() + patience;
  const int socket = xcb_get_file_descriptor(connection_);
  while (true) {
    while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
      // The top bit marks events sent by another client: 147 & ~0x80 gives 19, XCB_MAP_NOTIFY.
      const bool mapped = (event->response_type & ~0x80) == XCB_MAP_NOTIFY;
      std::free(event);
      if (mapped) return true;
    }
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    pollfd ready{socket, POLLIN, 0};
    // A poll that times out (0) goes round once more, so the queue gets a last look before the
    // answer is false.
    if (left.count() <= 0 || poll(&ready, 1, static_cast<int>(left.count())) < 0) return false;
  }
}

#include "host/serve/ServeLoop.h"

#include <poll.h>

#include <algorithm>
#include <cerrno>
#include <chrono>

namespace {

using Clock = std::chrono::steady_clock;

// However busy the inputs stay, a change is published this long after it came.
constexpr auto kLongestWait = 10 * CServeSession::kQuietTime;

int MillisecondsUntil(Clock::time_point moment) {
  const auto left = std::chrono::ceil<std::chrono::milliseconds>(moment - Clock::now()).count();
  return static_cast<int>(std::max<decltype(left)>(0, left));
}

}  // namespace

void ServeUntilStopped(CServeSession& session, const CStopSignalDescriptor& stop) {
  bool changed = false;
  Clock::time_point firstChange;
  Clock::time_point lastChange;
  for (;;) {
    const Clock::time_point publishAt = std::min(lastChange + CServeSession::kQuietTime, firstChange + kLongestWait);
    pollfd entries[] = {{stop.Descriptor(), POLLIN, 0}, {session.WatchDescriptor(), POLLIN, 0}};
    const int ready = poll(entries, 2, changed ? MillisecondsUntil(publishAt) : -1);
    if (ready < 0 && errno != EINTR) return;
    if (entries[0].revents != 0 && stop.Take()) return;
    if (entries[1].revents != 0 && session.TakeNotifications()) {
      if (!changed) firstChange = Clock::now();
      changed = true;
      lastChange = Clock::now();
      continue;
    }
    if (changed && Clock::now() >= publishAt) {
      changed = false;
      session.PublishChanges();
    }
  }
}

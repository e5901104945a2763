/*
 * Sleeps in poll on the stop signal and the input watcher, with a timeout only while a change is
 * waiting to be published.
 */
#include "host/serve/ServeLoop.h"

#include <poll.h>

#include <cerrno>

#include "host/serve/CQuietPeriod.h"

void ServeUntilStopped(CServeSession& session, const CStopSignalDescriptor& stop) {
  CQuietPeriod quiet;
  for (;;) {
    pollfd entries[] = {{stop.Descriptor(), POLLIN, 0}, {session.WatchDescriptor(), POLLIN, 0}};
    const int ready = poll(entries, 2, quiet.Pending() ? quiet.MillisecondsLeft() : -1);
    if (ready < 0 && errno != EINTR) return;
    // After an interrupted poll both revents are still 0, so the loop only checks the quiet
    // period.
    if (entries[0].revents != 0 && stop.Take()) return;
    if (entries[1].revents != 0 && session.TakeNotifications()) {
      quiet.NoteChange();
      continue;
    }
    if (quiet.Pending() && CQuietPeriod::Clock::now() >= quiet.Due()) {
      quiet.Clear();
      session.PublishChanges();
    }
  }
}

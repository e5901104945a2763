/*
 * Works out when a burst of changes is due from the times of its first and latest change.
 */
#include "host/serve/CQuietPeriod.h"

#include <algorithm>

void CQuietPeriod::NoteChange(Clock::time_point now) {
  if (!pending_) first_ = now;
  pending_ = true;
  last_ = now;
}

CQuietPeriod::Clock::time_point CQuietPeriod::Due() const {
  // Changes at 0 and 50 ms are due at 70 ms; one more at 190 ms makes it 200, not 210.
  return std::min(last_ + kQuietTime, first_ + kLongestWait);
}

int CQuietPeriod::MillisecondsLeft(Clock::time_point now) const {
  // Rounded up, so that a wait this long does not end before Due.
  const auto left = std::chrono::ceil<std::chrono::milliseconds>(Due() - now).count();
  return static_cast<int>(std::max<decltype(left)>(0, left));
}

#include "host/serve/CQuietPeriod.h"

#include <algorithm>

void CQuietPeriod::NoteChange(Clock::time_point now) {
  if (!pending_) first_ = now;
  pending_ = true;
  last_ = now;
}

CQuietPeriod::Clock::time_point CQuietPeriod::Due() const {
  return std::min(last_ + kQuietTime, first_ + kLongestWait);
}

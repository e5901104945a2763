#pragma once
// When a burst of changes to a site's inputs is to be published: once they have been quiet for
// a moment, so that a file written in several steps, or a save that writes several files, is
// published once, and however busy they stay, a while after the first change.

#include <chrono>

class CQuietPeriod {
 public:
  using Clock = std::chrono::steady_clock;

  // How long the inputs stay quiet before a change is published.
  static constexpr std::chrono::milliseconds kQuietTime{20};
  // How long after the first change it is published at the latest.
  static constexpr std::chrono::milliseconds kLongestWait{200};

  void NoteChange(Clock::time_point now = Clock::now());
  // Whether a change waits to be published.
  bool Pending() const { return pending_; }
  // When the changes noted are due; only while Pending.
  Clock::time_point Due() const;
  // Whole milliseconds from now until Due, 0 once it has come; only while Pending.
  int MillisecondsLeft(Clock::time_point now = Clock::now()) const;
  // The changes are being published.
  void Clear() { pending_ = false; }

 private:
  bool pending_ = false;
  Clock::time_point first_;
  Clock::time_point last_;
};

#pragma once
// What the pages of a live preview are told as the site is published again, as the events of
// a Server-Sent Events stream: a greeting to each new listener, with the server's identity, the
// number of the latest change, the failure the site shows and the recent changes; then each
// change, numbered, with the pages it published again (or every page) and the failure shown
// after it (empty when the site published). The publishing thread announces; the threads that
// serve the event streams read them, each at its own pace.

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <vector>

class CLiveChannel {
 public:
  // How many changes the greeting carries, for a page loaded just before some of them.
  static constexpr std::size_t kRecentChanges = 64;

  // The identity of this server: a page it did not serve reloads.
  CLiveChannel();

  const std::string& ServerId() const { return serverId_; }
  // The number of the latest change; 0 before the first.
  std::uint64_t Latest() const;

  void Announce(const std::vector<std::string>& pages, bool everyPage, const std::string& failure);
  // The greeting event; seen becomes the number of the latest change.
  std::string Greeting(std::uint64_t& seen) const;
  // Waits at most `patience` for a change after `seen`, and answers the events of those that
  // came since (seen becomes the latest); empty when none came or the channel is closed.
  std::string EventsAfter(std::uint64_t& seen, std::chrono::milliseconds patience) const;

  bool IsClosed() const;
  // Ends every wait; nothing more is announced.
  void Close();

 private:
  struct Change {
    std::uint64_t number;
    // Its JSON, written once for every listener.
    std::string message;
  };

  std::string serverId_;
  mutable std::mutex mutex_;
  mutable std::condition_variable announced_;
  std::deque<Change> recent_;
  std::uint64_t latest_ = 0;
  std::string failure_;
  bool closed_ = false;
};

#include "host/serve/CLiveChannel.h"

#include <cstdio>
#include <random>

namespace {

std::string NewServerId() {
  std::random_device random;
  const std::uint64_t id = (std::uint64_t{random()} << 32) | random();
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(id));
  return text;
}

// One event of the stream: a data line of JSON, which holds no line break; text that is no
// UTF-8 (a file name) is sent with replacement characters.
std::string Event(const nlohmann::json& message) {
  return "data: " + message.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n\n";
}

}  // namespace

CLiveChannel::CLiveChannel() : serverId_(NewServerId()) {}

std::uint64_t CLiveChannel::Latest() const {
  const std::lock_guard lock(mutex_);
  return latest_;
}

std::string CLiveChannel::Failure() const {
  const std::lock_guard lock(mutex_);
  return failure_;
}

void CLiveChannel::Announce(const std::vector<std::string>& pages, bool everyPage, const std::string& failure) {
  {
    const std::lock_guard lock(mutex_);
    if (closed_) return;
    ++latest_;
    failure_ = failure;
    recent_.push_back(
        {latest_,
         {{"type", "change"}, {"change", latest_}, {"pages", pages}, {"everyPage", everyPage}, {"failure", failure}}});
    if (recent_.size() > kRecentChanges) recent_.pop_front();
  }
  announced_.notify_all();
}

std::string CLiveChannel::Greeting(std::uint64_t& seen) const {
  const std::lock_guard lock(mutex_);
  nlohmann::json recent = nlohmann::json::array();
  for (const Change& change : recent_) recent.push_back(change.message);
  const nlohmann::json message = {
      {"type", "hello"}, {"server", serverId_}, {"latest", latest_}, {"failure", failure_}, {"recent", recent}};
  seen = latest_;
  return Event(message);
}

std::string CLiveChannel::EventsAfter(std::uint64_t& seen, std::chrono::milliseconds patience) const {
  std::unique_lock lock(mutex_);
  announced_.wait_for(lock, patience, [&] { return closed_ || latest_ > seen; });
  std::string events;
  if (closed_) return events;
  for (const Change& change : recent_) {
    if (change.number > seen) events += Event(change.message);
  }
  seen = latest_;
  return events;
}

bool CLiveChannel::IsClosed() const {
  const std::lock_guard lock(mutex_);
  return closed_;
}

void CLiveChannel::Close() {
  {
    const std::lock_guard lock(mutex_);
    closed_ = true;
  }
  announced_.notify_all();
}

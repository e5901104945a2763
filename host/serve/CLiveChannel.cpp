/*
 * Numbers each announced change, keeps the latest ones as finished JSON messages, and hands them
 * to event streams. A stream takes the greeting first and then asks repeatedly for later events;
 * its own `seen` number records how far it has got, so the channel holds no list of readers. One
 * mutex guards the shared state, and a condition variable wakes the waiting streams on a change or
 * on closing.
 */
#include "host/serve/CLiveChannel.h"

#include <cstdio>
#include <random>

#include "host/base/CJsonTextWriter.h"

namespace {

std::string NewServerId() {
  std::random_device random;
  const std::uint64_t id = (std::uint64_t{random()} << 32) | random();
  // Sixteen hexadecimal digits and the terminator.
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(id));
  return text;
}

// Each message: JSON on one line, its keys in alphabetical order, as the pages have always been
// sent them; text that is not UTF-8 (a file name) is sent with replacement characters.
std::string ChangeMessage(std::uint64_t number, const std::vector<std::string>& pages, bool everyPage,
                          const std::string& failure) {
  rapidjson::StringBuffer out;
  CJsonLineWriter json(out, NonUtf8Text::kReplace);
  json.StartObject();
  json.Key("change");
  json.Uint64(number);
  json.Key("everyPage");
  json.Bool(everyPage);
  json.Key("failure");
  json.String(failure);
  json.Key("pages");
  json.StartArray();
  for (const std::string& page : pages) json.String(page);
  json.EndArray();
  json.Key("type");
  json.String("change");
  json.EndObject();
  return WrittenText(out);
}

// One event of the stream: a data line of JSON, which holds no line break.
std::string Event(const std::string& message) { return "data: " + message + "\n\n"; }

}  // namespace

CLiveChannel::CLiveChannel() : serverId_(NewServerId()) {}

std::uint64_t CLiveChannel::Latest() const {
  const std::lock_guard lock(mutex_);
  return latest_;
}

void CLiveChannel::Announce(const std::vector<std::string>& pages, bool everyPage, const std::string& failure) {
  {
    const std::lock_guard lock(mutex_);
    if (closed_) return;
    ++latest_;
    failure_ = failure;
    // Written once here, so that streams share the text instead of building it again.
    recent_.push_back({latest_, ChangeMessage(latest_, pages, everyPage, failure)});
    if (recent_.size() > kRecentChanges) recent_.pop_front();
  }
  announced_.notify_all();
}

std::string CLiveChannel::Greeting(std::uint64_t& seen) const {
  const std::lock_guard lock(mutex_);
  rapidjson::StringBuffer out;
  CJsonLineWriter json(out, NonUtf8Text::kReplace);
  json.StartObject();
  json.Key("failure");
  json.String(failure_);
  json.Key("latest");
  json.Uint64(latest_);
  json.Key("recent");
  json.StartArray();
  for (const Change& change : recent_) {
    // Already JSON, so it goes in raw; as a string it would be quoted and escaped.
    json.RawValue(change.message.data(), change.message.size(), rapidjson::kObjectType);
  }
  json.EndArray();
  json.Key("server");
  json.String(serverId_);
  json.Key("type");
  json.String("hello");
  json.EndObject();
  // Set under the same lock as the list was read, so a change announced right after the greeting
  // is found by the next EventsAfter, and none is sent twice.
  seen = latest_;
  return Event(WrittenText(out));
}

std::string CLiveChannel::EventsAfter(std::uint64_t& seen, std::chrono::milliseconds patience) const {
  std::unique_lock lock(mutex_);
  // The condition is tested before waiting too, so a change made between two calls returns at
  // once.
  announced_.wait_for(lock, patience, [&] { return closed_ || latest_ > seen; });
  std::string events;
  // An empty answer means closed or out of patience; IsClosed tells which.
  if (closed_) return events;
  for (const Change& change : recent_) {
    // With `seen` at 5 and changes 4 to 7 kept, 6 and 7 are sent and `seen` becomes 7.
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
  // Wakes every waiting stream, so none sits out its patience after closing.
  announced_.notify_all();
}

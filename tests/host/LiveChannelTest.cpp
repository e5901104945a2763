// The events a live preview's pages are told, byte for byte: one data line of JSON each, its
// keys in one order, texts escaped so that no line break ends the line early, and text that is
// not UTF-8 (a file name in a failure) sent with a replacement character for each fault.

#include <gtest/gtest.h>

#include <string>

#include "host/serve/CLiveChannel.h"

namespace {

using namespace std::chrono_literals;

constexpr char kReplacement[] = "\xEF\xBF\xBD";

TEST(LiveChannelTest, GreetsWithTheLatestChangeAndTheRecentOnesAndThenTellsEachNewOne) {
  CLiveChannel channel;
  std::uint64_t seen = 5;
  EXPECT_EQ(channel.Greeting(seen), "data: {\"failure\":\"\",\"latest\":0,\"recent\":[],\"server\":\"" +
                                        channel.ServerId() + "\",\"type\":\"hello\"}\n\n");
  EXPECT_EQ(seen, 0u);

  channel.Announce({"index.html", "news/a \"b\".html"}, false, "");
  channel.Announce({}, true, "zvhost: site.json: pages[0].title: must be a text");
  const std::string first =
      R"({"change":1,"everyPage":false,"failure":"","pages":["index.html","news/a \"b\".html"],"type":"change"})";
  const std::string second =
      R"({"change":2,"everyPage":true,"failure":"zvhost: site.json: pages[0].title: must be a text",)"
      R"("pages":[],"type":"change"})";
  EXPECT_EQ(channel.EventsAfter(seen, 0ms), "data: " + first + "\n\ndata: " + second + "\n\n");
  EXPECT_EQ(seen, 2u);
  EXPECT_EQ(channel.EventsAfter(seen, 0ms), "");

  std::uint64_t later = 0;
  EXPECT_EQ(channel.Greeting(later),
            "data: {\"failure\":\"zvhost: site.json: pages[0].title: must be a text\",\"latest\":2,\"recent\":[" +
                first + "," + second + "],\"server\":\"" + channel.ServerId() + "\",\"type\":\"hello\"}\n\n");
  EXPECT_EQ(later, 2u);
}

// A failure's text as its event carries it.
std::string FailureSent(const std::string& failure) {
  CLiveChannel channel;
  channel.Announce({}, true, failure);
  std::uint64_t seen = 0;
  const std::string event = channel.EventsAfter(seen, 0ms);
  const std::string before = "data: {\"change\":1,\"everyPage\":true,\"failure\":\"";
  const std::string after = "\",\"pages\":[],\"type\":\"change\"}\n\n";
  if (!event.starts_with(before) || !event.ends_with(after)) return "(not a change event) " + event;
  return event.substr(before.size(), event.size() - before.size() - after.size());
}

TEST(LiveChannelTest, EscapesWhatWouldEndTheLineAndReplacesEachFaultOfTextThatIsNotUtf8) {
  const std::string r = kReplacement;
  const struct {
    std::string failure;
    std::string sent;
  } cases[] = {
      {"two\nlines\r\n", "two\\nlines\\r\\n"},
      {std::string("\0\x01\b\t\x0b\f\x1b\x1f\x7f", 9), "\\u0000\\u0001\\b\\t\\u000b\\f\\u001b\\u001f\x7f"},
      {"\"quoted\" back\\slash/", "\\\"quoted\\\" back\\\\slash/"},
      {"é € 😀", "é € 😀"},
      {"\xFF", r},
      {"a\xE2\x82z", "a" + r + "z"},
      {"cut short\xE2\x82", "cut short" + r},
      {"\xC0\xAF", r + r},
      {"\xE0\x80\x80", r + r + r},
      {"\xED\xA0\x80", r + r + r},
      {"\xF4\x90\x80\x80", r + r + r + r},
      {"\x80\xBF", r + r},
      {"\xF0\x9F\x98\n", r + "\\n"},
  };
  for (const auto& [failure, sent] : cases) EXPECT_EQ(FailureSent(failure), sent) << failure;
}

}  // namespace

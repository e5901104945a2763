/*
 * Runs numbered pages through worker processes and checks what the caller gets back for each page.
 * Every test passes a lambda that builds a PageResult from a page number, then collects with
 * ResultOf in ascending page order. A page can end in three ways: a plain result, a result that
 * carries a failure, or a CHostError thrown by ResultOf because the process died.
 */
#include <gtest/gtest.h>

#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "host/base/HostError.h"
#include "host/publish/CPublishWorkers.h"

namespace {

// The page number goes into every part of the result, so one that is swapped or damaged on its way
// shows. Page 5 gives "jquery-5.min.js" and the bytes 5, 0, 255; the zero byte would cut the
// record short if it were handled as a C string.
PageResult ResultOfPage(int page) {
  PageResult result;
  result.page = page;
  result.resources.push_back(
      {ResourceRequest::Kind::kJQuery, "jquery-" + std::to_string(page) + ".min.js", "1", {}, {}});
  result.records.push_back({{std::uint8_t(page), 0, 255}, "records/" + std::to_string(page) + ".rec"});
  return result;
}

}  // namespace

// The first pages take longest, so their results come last; they are still handed out first.
TEST(PublishWorkersTest, HandsOutTheResultsInPageOrderWhateverOrderTheyCameIn) {
  constexpr int kPages = 24;
  CPublishWorkers workers(4, kPages, [](int page) {
    // Page 0 sleeps 24 ms and page 23 only 1 ms.
    std::this_thread::sleep_for(std::chrono::milliseconds(kPages - page));
    return ResultOfPage(page);
  });
  for (int page = 0; page < kPages; ++page) {
    const PageResult result = workers.ResultOf(page);
    EXPECT_EQ(result.page, page);
    ASSERT_EQ(result.resources.size(), 1u);
    EXPECT_EQ(result.resources[0].name, "jquery-" + std::to_string(page) + ".min.js");
    ASSERT_EQ(result.records.size(), 1u);
    EXPECT_EQ(result.records[0].bytes, (std::vector<std::uint8_t>{std::uint8_t(page), 0, 255}));
    EXPECT_FALSE(result.failure);
  }
  workers.Finish();
}

TEST(PublishWorkersTest, AFailureComesWithItsPageAndItsKind) {
  CPublishWorkers workers(3, 10, [](int page) {
    PageResult result = ResultOfPage(page);
    // The lambda still returns normally: this failure travels as data inside the result, so
    // ResultOf does not throw for it.
    if (page == 4) result.failure = PublishFailure{true, 2, "malformed record: cut short"};
    return result;
  });
  for (int page = 0; page < 4; ++page) EXPECT_FALSE(workers.ResultOf(page).failure);
  const PageResult failed = workers.ResultOf(4);
  ASSERT_TRUE(failed.failure);
  EXPECT_TRUE(failed.failure->malformedRecord);
  EXPECT_EQ(failed.failure->cause, 2);
  EXPECT_EQ(failed.failure->message, "malformed record: cut short");
}

TEST(PublishWorkersTest, APageWhoseProcessDiedIsReportedWithHowItEnded) {
  CPublishWorkers workers(2, 6, [](int page) {
    // SIGKILL cannot be caught, so the process has no chance to report anything itself. The lambda
    // must run outside the test's own process, or this would end the test run.
    if (page == 3) raise(SIGKILL);
    return ResultOfPage(page);
  });
  for (int page = 0; page < 3; ++page) EXPECT_EQ(workers.ResultOf(page).page, page);
  try {
    workers.ResultOf(3);
    FAIL() << "the page of the killed process came";
  } catch (const CHostError& error) {
    EXPECT_EQ(std::string(error.what()),
              "a publishing process ended with signal 9 (Killed) before it had published the page");
  }
}

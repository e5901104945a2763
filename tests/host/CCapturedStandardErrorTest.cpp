/*
 * Nests the capture under test inside gtest's own capture of standard error, so whatever gets past
 * the inner one, or is written after it ends, turns up in the outer one.
 */
#include "host/base/CCapturedStandardError.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <iostream>

TEST(CCapturedStandardErrorTest, KeepsWhatIsWrittenToStandardErrorUntilReleasedAndPutsItBack) {
  testing::internal::CaptureStderr();
  std::string captured;
  {
    CCapturedStandardError kept;
    std::fputs("through stdio, ", stderr);
    std::cerr << "through iostreams, " << std::flush;
    ASSERT_EQ(write(STDERR_FILENO, "through the descriptor", 22), 22);
    captured = kept.Release();
    // Written while the object still lives: Release itself, not the destructor, has to put
    // standard error back.
    std::fputs("after", stderr);
  }
  EXPECT_EQ(captured, "through stdio, through iostreams, through the descriptor");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "after");
}

TEST(CCapturedStandardErrorTest, PutsStandardErrorBackWhenLeftUnreleased) {
  testing::internal::CaptureStderr();
  {
    const CCapturedStandardError dropped;
    std::fputs("dropped", stderr);
  }
  std::fputs("kept", stderr);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "kept");
}

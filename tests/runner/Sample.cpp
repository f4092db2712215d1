// Three tests for the runner in tests/main.cpp to count, one of each ending; never run as tests of the game.
#include <gtest/gtest.h>

namespace {

TEST(Sample, Passes) {
    EXPECT_EQ(1 + 1, 2);
}

TEST(Sample, Fails) {
    ADD_FAILURE() << "as this sample must";
}

TEST(Sample, Skips) {
    GTEST_SKIP() << "as this sample must";
}

}

// The test programs' main: every test starts as in a process of its own (fresh_process.h).

#include <gtest/gtest.h>

#include "fresh_process.h"

namespace {

class FreshProcessEachTest : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override { freshprocess::reset(); }
};

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    freshprocess::keepStartState();
    testing::UnitTest::GetInstance()->listeners().Append(new FreshProcessEachTest);
    return RUN_ALL_TESTS();
}

// The test runner: every test runs on the test host (virtual clock, keys only as queued).
#include <gtest/gtest.h>

#include "platform/host.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    hostStartForTests();
    return RUN_ALL_TESTS();
}

// The test runner: every test runs on the test host (virtual clock, keys only as queued), in a
// private working directory of its own, so that the saved games a test writes (the automatic
// save of every league round with a human coach among them) never land in the build tree and
// parallel test processes never share one.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "test_presenter.h"

namespace {

std::string privateDirectory;

void removePrivateDirectory() {
    std::error_code ignored;
    std::filesystem::remove_all(privateDirectory, ignored);
}

void enterPrivateDirectory() {
    std::string pattern = (std::filesystem::temp_directory_path() / "bolaro_tests_XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr || chdir(pattern.c_str()) != 0) return;
    privateDirectory = pattern;
    std::atexit(removePrivateDirectory);
}

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    enterPrivateDirectory();
    startTestPresenter();
    return RUN_ALL_TESTS();
}

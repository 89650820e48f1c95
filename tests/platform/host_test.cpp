// The host and the presenter seam: what a front end is told, and when.
#include "platform/host.h"

#include <string>
#include <vector>

#include "platform/console.h"
#include "platform/files.h"
#include "platform/keyboard.h"
#include "test_presenter.h"
#include "test_support.h"

namespace {

// What a front end filled in from the tests' one was told.
struct Told {
    std::vector<KeyRequest> requests;  // each keyRequested, in order
    std::vector<char> cellsAsked;      // the character of the cell at the cursor then
    std::vector<std::string> filesWritten;  // the path of each fileWritten
    bool storeRefused = false;              // fileWritten answers that it could not keep the file
};
Told told;

Presenter recordingPresenter() {
    Presenter presenter = kTestPresenter;
    presenter.name = "recording";
    presenter.keyRequested = [](const KeyRequest& request) {
        told.requests.push_back(request);
        told.cellsAsked.push_back(static_cast<char>(request.cells[request.cursorCell].character));
    };
    presenter.fileWritten = [](const char* path) {
        told.filesWritten.push_back(path);
        return !told.storeRefused;
    };
    return presenter;
}

class HostTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        told = Told{};
        startTestPresenter(recordingPresenter());
    }
};

// The game is about to ask: the front end sees the screen and the cursor as they are, once for
// each time the queue is empty, with whether the game waits or only polls.
TEST_F(HostTest, AFrontEndIsToldOfEachKeyRequestWithTheScreenAndCursor) {
    consoleWrite("ab"_cp);
    consoleGotoXY(2, 1);
    consoleShowCursor(true);
    int asked = 0;
    testSetKeySource([&asked] {
        keyboardPush(static_cast<std::uint8_t>('x' + asked++));
        return true;
    });
    keyboardPush('q');
    EXPECT_EQ(readKey(), 'q');  // queued: nobody is asked
    EXPECT_TRUE(told.requests.empty());
    EXPECT_EQ(readKey(), 'x');
    consoleShowCursor(false);
    consoleGotoXY(1, 1);
    EXPECT_TRUE(keyPressed());
    ASSERT_EQ(told.requests.size(), 2u);
    EXPECT_TRUE(told.requests[0].blocks);
    EXPECT_EQ(told.requests[0].cursorCell, 1);
    EXPECT_TRUE(told.requests[0].cursorShown);
    EXPECT_EQ(told.cellsAsked[0], 'b');
    EXPECT_FALSE(told.requests[1].blocks);
    EXPECT_EQ(told.requests[1].cursorCell, 0);
    EXPECT_FALSE(told.requests[1].cursorShown);
    EXPECT_EQ(told.cellsAsked[1], 'a');
}

// A written file is handed to the front end (the page stores it in the browser); a write that
// fails is not.
// A written file is handed to the front end by its path; one the front end could not keep (the
// browser's storage full) is a failed write, as a full disk is.
TEST_F(HostTest, AWrittenFileIsHandedToTheFrontEnd) {
    ScratchDirectory dir("host");
    EXPECT_EQ(fileWriteAll(dir.path + "/A.210", {1, 2, 3}), FileStatus::Ok);
    EXPECT_EQ(told.filesWritten, std::vector<std::string>({dir.path + "/A.210"}));
    EXPECT_NE(fileWriteAll(dir.path + "/missing/A.210", {1}), FileStatus::Ok);
    EXPECT_EQ(told.filesWritten.size(), 1u);
    told.storeRefused = true;
    EXPECT_EQ(fileWriteAll(dir.path + "/B.210", {1}), FileStatus::IoError);
    EXPECT_EQ(told.filesWritten.size(), 2u);
}

// A front end that cannot start is not left running: the game asking for a key then is a fault.
TEST_F(HostTest, AFrontEndThatCannotStartIsNotLeftRunning) {
    Presenter broken = kTestPresenter;
    broken.name = "broken";
    broken.start = [](const PresenterOptions&) { return false; };
    EXPECT_FALSE(hostStart(broken));
    EXPECT_STREQ(hostPresenter().name, "none");
    EXPECT_DEATH(readKey(), "before any front end had started");
}

}  // namespace

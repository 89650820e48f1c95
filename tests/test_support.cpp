// Shared test helpers.
#include "test_support.h"

#include <stdlib.h>
#include <unistd.h>
#include <time.h>

#include <array>
#include <cstring>
#include <cstdio>
#include <deque>
#include <fstream>
#include <memory>
#include <sstream>

#include "core/game_state.h"
#include "core/office_state.h"
#include "global_reset.h"
#include "platform/console.h"
#include "platform/files.h"
#include "platform/headless_presenter.h"
#include "test_presenter.h"
#include "platform/key_names.h"
#include "platform/keyboard.h"
#include "platform/language.h"
#include "platform/random.h"

void resetEverything() {
    resetGameGlobals();
    headlessReset();
    setDataDirectory("");
    testSetKeySource({});
    testSetWaitHook({});
    testSetExitHook({});
    filesTestSetWriteHook({});
}

void startSimulation(const char* answers) {
    PresenterOptions options;
    options.script = scriptOfText(answers);
    ASSERT_NE(options.script, nullptr);
    ASSERT_TRUE(hostStart(kSimulationPresenter, options));
}

void GameTest::TearDown() {
    randomStopScript();
    testSetKeySource({});
    testSetWaitHook({});  // a hook may refer to the finished test's locals
    testSetExitHook({});
    filesTestSetWriteHook({});
    setDisplayCp860(false);  // the plain tests after this one type through the PC table
}

void GameInDirectoryTest::SetUp() {
    GameTest::SetUp();
    startDir = std::filesystem::current_path();
    // ctest runs each test as a process of its own, many at once, from the same directory: the
    // process id keeps two tests of one fixture out of each other's files.
    dir = startDir / (std::string(dirName) + std::to_string(getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    std::filesystem::current_path(dir);
}

void GameInDirectoryTest::TearDown() {
    std::filesystem::current_path(startDir);
    std::filesystem::remove_all(dir);
    GameTest::TearDown();
}

std::string screenText(int y, int x1, int x2) {
    std::string out;
    for (int x = x1; x <= x2; ++x) appendUtf8(displayGlyph(consoleCell(x, y).character), out);
    return out;
}

int attrAt(int x, int y) { return consoleCell(x, y).attribute; }
int foreAt(int x, int y) { return consoleCell(x, y).attribute & 15; }
int backAt(int x, int y) { return (consoleCell(x, y).attribute >> 4) & 7; }
int charAt(int x, int y) { return consoleCell(x, y).character; }

std::string toCp437(const std::string& utf8) {
    std::string out;
    EXPECT_TRUE(utf8ToCp437(utf8.data(), utf8.size(), out)) << "no CP437 form: " << utf8;
    return out;
}

std::string fromCp437(const std::string& cp437) {
    return cp437ToDisplayUtf8(reinterpret_cast<const std::uint8_t*>(cp437.data()), static_cast<int>(cp437.size()));
}

void typeText(const std::string& utf8) {
    for (char c : toCp437(utf8)) keyboardPush(static_cast<std::uint8_t>(c));
}

void pressKey(const std::string& name) {
    std::vector<std::uint8_t> bytes;
    ASSERT_TRUE(keyNameToBytes(name, bytes)) << "unknown key " << name;
    for (auto b : bytes) keyboardPush(b);
}

std::string runCommand(const std::string& command, int* status) {
    std::string out;
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    if (!pipe) {
        if (status) *status = -1;
        return out;
    }
    std::array<char, 4096> buf;
    std::size_t n;
    while ((n = std::fread(buf.data(), 1, buf.size(), pipe.get())) > 0) out.append(buf.data(), n);
    int raw = pclose(pipe.release());
    if (status) *status = WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
    return out;
}

std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\n') continue;
        lines.push_back(text.substr(start, i - start));
        start = i + 1;
    }
    return lines;
}

std::string bolaroBinary() { return BOLARO_BINARY; }
std::string sourceDir() { return BOLARO_SOURCE_DIR; }

ScratchDirectory::ScratchDirectory(const std::string& tag) {
    std::string pattern = "/tmp/bolaro-" + tag + "-XXXXXX";
    if (mkdtemp(pattern.data()) != nullptr) path = pattern;
}

ScratchDirectory::~ScratchDirectory() {
    if (!path.empty()) runCommand("rm -rf '" + path + "'");
}

double processCpuSeconds(int pid) {
    clockid_t clock;
    timespec now{};
    if (clock_getcpuclockid(pid, &clock) != 0 || clock_gettime(clock, &now) != 0) return -1;
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

void answerKeys(const std::vector<std::string>& keys, std::function<void(int key)> look) {
    auto answers = std::make_shared<std::deque<std::string>>(keys.begin(), keys.end());
    const int count = static_cast<int>(keys.size());
    testSetKeySource([answers, count, look]() {
        if (answers->empty()) return false;
        if (look) look(count - static_cast<int>(answers->size()));
        std::string key = answers->front();
        answers->pop_front();
        if (key.size() > 1 && key.front() == '<') pressKey(key);
        else typeText(key);
        return true;
    });
}

void onWait(std::function<void(long ms)> hook) { testSetWaitHook(std::move(hook)); }

std::vector<unsigned char> stateBytes() {
    std::vector<unsigned char> bytes(sizeof game + sizeof office);
    std::memcpy(bytes.data(), &game, sizeof game);
    std::memcpy(bytes.data() + sizeof game, &office, sizeof office);
    return bytes;
}

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

InLanguage::InLanguage(const char* code) { EXPECT_TRUE(setLanguage(code)); }
InLanguage::~InLanguage() { setLanguage("pt"); }

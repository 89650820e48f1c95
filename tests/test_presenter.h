// The tests' front end: one more Presenter (platform/presenter.h), so the production host has no
// test hooks. Keys come only from keyboardPush, or from a key source asked when the game wants a
// key and none is queued; running out of keys is a test failure. The clock is virtual, from
// noon; nothing is shown, and every step of an animation counts as seen, as in a terminal.
// Header-only, so that the fuzzers, which are built without test_support, share it.
// Called by the tests' reset (global_reset.h), the test helpers and the fuzzers; calls the host,
// the clock and the key queue.
#pragma once

#include <functional>
#include <utility>

#include "platform/clock.h"
#include "platform/host.h"
#include "platform/presenter.h"

namespace test_presenter {

inline constexpr long kPollLimit = 200000;   // empty polls in a row that mean the test is stuck
inline std::function<bool()> keySource;       // keys a test hands over when asked
inline std::function<void(long)> waitHook;    // a test's look at the screen before a wait
inline std::function<void(int)> exitHook;     // a harness's way back from an end of the program
inline long emptyPolls = 0;                   // consecutive polls that found no key

inline bool start(const PresenterOptions&) {
    emptyPolls = 0;
    clockUseVirtual(kVirtualClockStart);
    return true;
}

// A hook that does not return (a fuzzer's harness throws back to itself) lets one process play
// many games; an abort (-1) is never handed back.
inline void stop(int status) {
    if (exitHook && status >= 0) exitHook(status);
}

inline PresenterStatus waitForKey() {
    if (keySource && keySource()) return PresenterStatus::Ok;
    fatalError("test ran out of keys: the code under test waited for a key nobody queued");
}

inline PresenterStatus pollKey() {
    if (keySource && keySource()) {
        emptyPolls = 0;
        return PresenterStatus::Ok;
    }
    if (++emptyPolls > kPollLimit) fatalError("test ran out of keys: the code under test kept polling for a key");
    return PresenterStatus::Ok;
}

inline PresenterStatus beforeWait(long ms) {
    if (waitHook) waitHook(ms);
    return PresenterStatus::Ok;
}

inline PresenterStatus sleep(double, bool) { return PresenterStatus::Ok; }

}  // namespace test_presenter

inline const Presenter kTestPresenter = {
    .name = "tests",
    .watched = true,
    .showsEveryStep = true,
    .start = test_presenter::start,
    .stop = test_presenter::stop,
    .waitForKey = test_presenter::waitForKey,
    .pollKey = test_presenter::pollKey,
    .beforeWait = test_presenter::beforeWait,
    .sleep = test_presenter::sleep,
    .keyRequested = nullptr,
    .noMoreKeys = nullptr,
    .fileWritten = nullptr,
};

// The tests' presenter runs (again): virtual clock at noon, no empty polls counted. A test of
// what a front end that shows no animation step, or nobody at all, does passes a copy of
// kTestPresenter with those fields changed.
inline void startTestPresenter(const Presenter& presenter = kTestPresenter) { hostStart(presenter); }

// A key source asked when the game wants a key and none is queued: it may push keys
// (keyboardPush) and returns whether it did, so keys can arrive after the game has discarded its
// typeahead, the way a person answers. Empty: none.
inline void testSetKeySource(std::function<bool()> source) { test_presenter::keySource = std::move(source); }
// Runs before every wait, so a test can look at the screens shown only during pauses.
inline void testSetWaitHook(std::function<void(long ms)> hook) { test_presenter::waitHook = std::move(hook); }
// Called with the status when the program would end (not for an abort), before it does.
inline void testSetExitHook(std::function<void(int code)> hook) { test_presenter::exitHook = std::move(hook); }

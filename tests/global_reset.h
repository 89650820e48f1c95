// Every global of the game put back as a new run of the program finds it: the game state, the
// office, the history book, the season loop, the console, keyboard, random numbers, clock and host, the colours and
// the code page. Header-only so that the fuzzers, which are built without test_support, share it
// with the unit tests' fixture (test_support.cpp) and the fuzzers' game check (fuzz/game_check.h).
#pragma once

#include "core/game_state.h"
#include "core/office_state.h"
#include "history/book.h"
#include "platform/announcements.h"
#include "platform/clock.h"
#include "platform/codepage.h"
#include "platform/console.h"
#include "test_presenter.h"
#include "platform/keyboard.h"
#include "platform/random.h"
#include "screen/colours.h"
#include "season/season.h"

inline void resetGameGlobals() {
    resetGameState();
    resetOfficeState();
    resetBook();
    setBookKept(true);
    resetSeasonLoop();
    consoleReset();
    keyboardReset();
    randomStopScript();
    randomClearFixedSeed();
    randomResetToStartState();
    decorationResetToStartState();
    clockReset();
    startTestPresenter();  // the virtual clock at noon, no empty polls counted
    setMonochrome(false);
    setDisplayCp860(false);
    announcementsWanted(false);
    liveMatchShown(false);
}

// The key test (bolaro --keys): shows the command-key code of every key pressed, and the raw
// keyboard bytes behind it, so a player can see which keys the terminal delivers and the
// terminal tests can read them back. F10 pressed twice in a row ends it with status 0.
// Called by main; calls the host, the keyboard, the key table and the screen toolkit.
#pragma once

// Runs the key test until F10 is pressed twice in a row; never returns.
[[noreturn]] void runKeyTest();

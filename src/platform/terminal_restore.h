// Putting the user's terminal back on every way out, including the signals that end the
// program: the line modes saved at start, the cursor, the main screen. The signal path uses
// only async-signal-safe calls (tcsetattr, write, raise).
#pragma once

// Saves the terminal's line modes; before curses changes them. False when they cannot be read.
bool terminalSaveModes();
// After curses has started: keeps the strings that leave curses' screen (captured now, as a
// handler may not call into terminfo) and takes over the ending and crash signals.
void terminalArmRestore();
// The same for a front end that never drew on the terminal (--plain): the signals put back only
// the line modes, and no byte is written.
void terminalArmModesRestore();
// The normal way out, after endwin: the saved modes back on, and the handlers stand down.
void terminalRestoreModes();
// Ctrl+Z, after endwin: the saved modes back on, then the whole foreground job stops as the
// terminal would have stopped it (SIGTSTP to the process group); when the shell continues it
// (fg), the modes it left are saved again and the handlers stand guard again.
void terminalSuspendJob();

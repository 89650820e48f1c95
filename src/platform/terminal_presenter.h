// The terminal presenter on ncursesw: shows the console, decodes keys, restores the terminal.
#pragma once

bool terminalStart();                 // false (after a one-line message on stderr) without a usable terminal
void terminalStop();                  // restores the terminal; safe to call twice
void terminalWaitForKey();            // present, block for input, queue the decoded key bytes
void terminalPollKey();               // present, wait up to ~20 ms for input, queue what came
void terminalSleepMs(double realMs, bool animationStep);  // present, sleep, collect typeahead
void terminalBeep();

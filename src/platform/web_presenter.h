// The web presenter: the game in a browser page, built with Emscripten. The console is shown as
// text in the page (platform/web_screen.h), key presses arrive from the page's keydown handler
// and its button row (platform/web_keys.h), and every wait returns to the browser: the game's
// blocking calls are made asynchronous by the compiler (Asyncify), so no script runs while the
// game waits for a key, and a timed wait is a timer. The page's side is web/index.html, and
// web/reader.js says to a listener the changed rows and a live match's announcements.
// Built into the page's front-end library, which only the web binary links.
// The host runs it through kWebPresenter, the web binary's playerPresenter, which main
// chooses. Called by nothing else; calls the
// console, the key queue, the reader's rule and the page.
#pragma once

#include "platform/presenter.h"
#include "platform/presenter_status.h"

// The front end of platform/presenter.h made of the calls below.
extern const Presenter kWebPresenter;

bool webStart();                                    // false (said on stderr) without a page: Node.js
void webStop();                                     // the last screen shown; the page says the game ended
PresenterStatus webWaitForKey();                    // until a key press arrives
PresenterStatus webPollKey();                       // a key press, or ~20 ms without one
PresenterStatus webSleepMs(double realMs, bool animationStep);  // a timer; key presses wait in the queue

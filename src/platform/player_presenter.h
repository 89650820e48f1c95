// The front end a player meets when the command line asks for no other: the terminal in the
// native binary, the page in the web build. Each of the two front-end libraries defines it
// (terminal_presenter.cpp, web_presenter.cpp) and the build links one of them into the binary
// (CMakeLists.txt), so main names neither and no build carries a stand-in for the other.
// Called by main; defined by the front end the binary links.
#pragma once

#include "platform/presenter.h"

const Presenter& playerPresenter();
// The front end for a player who listens (--plain): the plain lines in the native binary; the
// page itself in the web build, whose reader mode is its own option (?reader).
const Presenter& listenerPresenter();

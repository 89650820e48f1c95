// The game's functions the web page calls (web/saves.js calls them directly): the checks an
// uploaded file passes before the page stores it, made by the load dialog's own rules. Built
// into the web build only (CMakeLists.txt exports them); the page's side of the interface is
// listed at the top of platform/web_presenter.cpp. Calls the saved games.
#pragma once

extern "C" {
// The host name an uploaded file of that name (UTF-8) is kept under, as "0NAME.210"; or the
// reason it cannot be listed: "1" not a .210 file, "2" a character outside the game's code
// pages, "3" not a plain save name of 1..8 characters.
const char* bolaroSaveFileName(const char* hostName);
// The load check of size bytes: "" when the game would load them, else what is wrong.
const char* bolaroSaveFault(const unsigned char* bytes, int size);
}

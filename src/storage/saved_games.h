// Saved games: the directory dialog, saving and loading the whole game in its fixed layout of
// 112 records of 1420 bytes (storage/save_image), and the automatic save at the start of every
// league round. Called by the office (save), the new game (load) and the league round (the
// automatic save); calls the screen toolkit and platform/files.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// Which dialog the directory chooser serves: its title, and whether an empty listing matters.
enum class SaveDialog { Save, Load };

// The two messages of the disk error box.
enum class DiskError {
    WriteProtected = 1,  // "O disco está protegido contra escrita": no file can be created
    CheckDisk = 2,       // "Verifique a disquete": reading the directory or writing failed
};

// The save dialog of the office.
void saveGame();
// The load dialog; true when a game was loaded and replaced the one in memory. A file that is
// short, damaged or out of range leaves the game in memory untouched.
bool loadGame();
// The directory prompt and the listing of saved games; false when the user gave up. On true the
// current directory is the chosen one, and it stays so afterwards.
bool chooseSaveDirectory(SaveDialog dialog);
// The error box; waits for Esc.
void showDiskError(DiskError kind);
// The automatic save of a game with a human coach: the whole game as "AUTOSAVE" in the current
// directory (the one of the last save or load dialog, or where the game started), written the
// same safe way as any save and without a screen. A failure leaves the previous file and is
// otherwise silent, as nobody is asked anything.
void autoSaveGame();

// At a season's end, the history book beside the automatic save (AUTOSAVE.his) of a game with
// a human coach, the season just ended in it; silent, as the automatic save.
void autoSaveBook();

// The save name of the automatic save.
inline constexpr const char* kAutoSaveName = "AUTOSAVE";

// A save name as the game keeps it: a plain file name of 1..8 CP437 characters, no path
// separator, no "." at all (so never "." or ".."), no blank at either end (the listing would
// hide it and the name could not be typed back), upper-cased as a DOS disk keeps names.
bool isPlainSaveName(const std::string& cp437);
std::string upperCaseSaveName(const std::string& cp437);
// The host path (in the current directory) of an existing saved game of that name, found
// whatever the case of its letters on the disk; false when there is none.
bool findSavedGame(const std::string& cp437Name, std::string& hostPath);

// What the load dialog would make of a file brought from another disk (an upload in the page).
enum class ForeignSaveName {
    Listed = 0,          // it would be listed; kept under the host name given back
    NotSaveFile = 1,     // the name does not end in ".210"
    OutsideCodePage = 2, // a character of the name is in neither code page of the game
    NotPlain = 3,        // not a plain save name (longer than 8, a blank at an end, a ".")
};
// The host name (upper-cased as the game writes names) a file of that host name is kept
// under so that the load dialog lists it and finds it again.
ForeignSaveName foreignSaveName(const std::string& hostName, std::string& keptAs);
// The load dialog's own check of a file's bytes: empty when the file loads, else what is
// wrong with it in a few words. The game in memory is untouched.
std::string savedGameFault(const std::uint8_t* bytes, std::size_t size);

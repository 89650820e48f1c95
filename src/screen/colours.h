// Colour roles: one number names a club's colours (1..32) or a fixed interface role (0, -1..-13),
// so that the monochrome mode changes the whole game at once.
// Called by every screen and main (the monochrome mode); calls the console and core/game_state
// (the clubs' colours).
#pragma once

// The fixed interface roles, by the number setColour takes (a club's own colours are its team
// number 1..32 instead), named for where the game mainly uses them.
enum ColourRole : int {
    kRolePanel = 0,          // blue on green: cup draw and qualifiers, formations help, honours title
    kRoleMatch = -1,         // green on blue: the background of match, table and market screens
    kRoleHighlight = -2,     // yellow on blue: headings on blue screens, league help, the title
    kRoleAlert = -3,         // yellow on red: alert, message and title boxes
    kRoleMisc = -4,          // white on magenta: the miscellaneous help, the coach roster
    kRoleOffice = -5,        // white on black: office background and frames, reports, loading
    kRoleFinance = -6,       // red on cyan: the finances help
    kRoleRedOnGreen = -7,    // red on green: no screen uses it
    kRoleWhiteOnBrown = -8,  // white on brown: no screen uses it
    kRolePrize = -9,         // white on red: prize tables, the write-protection message
    kRoleFrame = -10,        // red on black: frames of the cup final, history and data-file screens
    kRoleHeading = -11,      // green on black: headings of history, file and table screens
    kRoleGreenOnBlue = -12,  // green on blue: no screen uses it
    kRolePrompt = -13,       // yellow on black: prompts, human coaches in honour lists, a title band
};
inline constexpr int kInterfaceRoleCount = 14;  // roles 0 .. -13

// Sets the current foreground and background for everything written or cleared afterwards:
// role is a ColourRole or a team number.
void setColour(int role);
// The "M"/"m" argument or NO_COLOR: every role becomes white on black for the whole run.
void setMonochrome(bool on);
bool isMonochrome();
// The chooser cursor's reverse video: the background (less 8 when 8 or more) becomes the
// foreground and the foreground's low three bits the background.
void setReverseVideo();

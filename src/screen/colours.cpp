// The colour roles of both schemes.
#include "screen/colours.h"

#include "core/game_state.h"
#include "platform/console.h"
#include "screen/text.h"

namespace {

bool monochrome = false;

struct RoleColours {
    int fore;  // text colour
    int back;  // number passed as background (shown mod 8)
};

// Roles 0, -1 .. -13 of the colour scheme, indexed by -role.
const RoleColours kInterfaceRoles[kInterfaceRoleCount] = {
    {1, 10},   //  0 blue on green: cup draw, formations help, honours title
    {2, 1},    // -1 green on blue: match, table and market screens
    {14, 1},   // -2 yellow on blue: highlights on blue screens, title screen
    {14, 4},   // -3 yellow on red: alerts, messages, title bands
    {15, 5},   // -4 white on magenta: "DIVERSOS" help, coach roster
    {15, 0},   // -5 white on black: office, reports, loading screens
    {4, 3},    // -6 red on cyan: "FINANÇAS" help
    {4, 10},   // -7 red on green (defined, unused)
    {15, 6},   // -8 white on brown (defined, unused)
    {15, 4},   // -9 white on red: prize tables, write protection
    {4, 0},    // -10 red on black: frames of finals, winners, data-file screens
    {2, 0},    // -11 green on black: headings of history and file screens
    {2, 9},    // -12 green on blue (defined, unused)
    {14, 0},   // -13 yellow on black: prompts, cup final heading, title band
};

}  // namespace

void setColour(int role) {
    RoleColours colours{15, 0};
    if (!monochrome) {
        if (role >= 1 && role <= kTeamCount)
            colours = {game.teams[role].foreColour, game.teams[role].backColour};
        else if (role <= kRolePanel && role >= kRolePrompt)
            colours = kInterfaceRoles[-role];
    }
    consoleSetTextColour(colours.fore);
    consoleSetBackColour(colours.back);
}

void setMonochrome(bool on) { monochrome = on; }
bool isMonochrome() { return monochrome; }

void setReverseVideo() {
    int back = consoleBackColour();
    int fore = consoleTextColour();
    if (back >= 8) back -= 8;
    consoleSetTextColour(back);
    consoleSetBackColour(fore & 7);
}

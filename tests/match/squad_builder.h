// Small hand-made squads for the match engine's tests: players added one by one to a club.
#pragma once

#include <cassert>
#include <cstring>

#include "core/game_state.h"

// An ASCII text into a record string.
template <int N>
void setText(ShortString<N>& field, const char* ascii) {
    field.assign(TextView{reinterpret_cast<const std::uint8_t*>(ascii), static_cast<int>(std::strlen(ascii))});
}

// Appends a player to the club's squad and returns his index. A club's players live at
// 21 x (team - 1) + place, so the clubs of a test never share one; the club is "POR" and a
// foreigner "ESP".
inline int addPlayer(int team, const char* position, int strength, bool foreign = false, double finishing = 0.0) {
    Team& club = game.teams[team];
    setText(club.nationality, "POR");
    int place = club.squadCount + 1;
    int index = 21 * (team - 1) + place;
    assert(place <= kMaxSquad && index <= kPlayerCount);
    Player& p = game.players[index];
    setText(p.position, position);
    setText(p.nationality, foreign ? "ESP" : "POR");
    p.strength = static_cast<std::int16_t>(strength);
    p.finishing = finishing;
    p.onPitch = 0;
    club.squad[place] = static_cast<std::int16_t>(index);
    club.squadCount = static_cast<std::int16_t>(place);
    return index;
}

// The squad player at a place.
inline Player& atPlace(int team, int place) { return game.players[game.teams[team].squad[place]]; }

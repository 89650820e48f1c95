// A small invented league for the match-day tests: 32 clubs of 16 players each, every club its
// own colours and a computer coach, the tables in team-index order.
#pragma once

#include <string>

#include "core/game_state.h"
#include "test_support.h"

namespace sample_league {

// Club t takes entry t - 1. The names have at most 14 characters, the size of the name field that
// setText fills, and no accents, so tests may use their byte length as a column count.
inline const char* const kClubNames[kTeamCount] = {
    "Vila Serrana",  "Porto Alvim",   "Ribamar",       "Sporting Lua",  "Uniao Cacela",  "Atletico Sor",
    "Fontelas FC",   "Caldas Novas",  "Moinhos SC",    "Estrela Azul",  "Penedo",        "Real Gaviao",
    "Barreiro Alto", "Lagoa Verde",   "Covelo",        "Os Marinheiros", "Tojal",        "Santa Iria Vel",
    "Quinta Bela",   "Vale do Sado",  "Mourisca",      "Alvorada FC",   "Carvalhal",     "Ponte Seca",
    "Torreira",      "Arcos Velhos",  "Desportivo Ruy", "Montenegro",   "Salgadeira B",  "Ervedal",
    "Cabeco Real",   "Aldeia Nova",
};
// Player p takes first name p % 8 and surname (p / 8) % 8, which gives 64 different names before
// they repeat, one set for every four clubs. Player 1 is "Bras Moutela".
inline const char* const kFirstNames[8] = {"Abel", "Bras", "Caio", "Duarte", "Elmo", "Fausto", "Gil", "Hugo"};
inline const char* const kSurnames[8] = {"Moutela", "Serrim", "Pardal", "Lousao", "Vidreira", "Ancaes",
                                         "Tavim", "Orada"};
// Positions of squad places 1..16: two goalkeepers, five defenders, five midfielders, four forwards.
inline const char* const kPositions[16] = {"gr", "df", "df", "df", "df", "df", "md", "md",
                                           "md", "md", "md", "av", "av", "av", "av", "gr"};

inline void setText(ShortString<14>& field, const std::string& utf8) {
    // The converted text needs its own variable: the TextView only points into it, so it must live
    // until assign returns.
    std::string cp = toCp437(utf8);
    field.assign(TextView{reinterpret_cast<const std::uint8_t*>(cp.data()), static_cast<int>(cp.size())});
}
template <int N>
inline void setAscii(ShortString<N>& field, const std::string& ascii) {
    // The bytes go in without conversion, so text with accents belongs in setText.
    field.assign(TextView{reinterpret_cast<const std::uint8_t*>(ascii.data()), static_cast<int>(ascii.size())});
}

// Player k (1..16) of club t is player 16 * (t - 1) + k.
inline int playerOf(int team, int place) { return 16 * (team - 1) + place; }

// The player's name as the screen shows it.
inline std::string nameOf(int player) {
    const auto& n = game.players[player].name;
    return fromCp437(std::string(reinterpret_cast<const char*>(n.chars), n.length));
}

inline void build() {
    for (int t = 1; t <= kTeamCount; ++t) {
        Team& team = game.teams[t];
        setText(team.name, kClubNames[t - 1]);
        setAscii(team.nationality, "POR");
        // The foreground is 8 to 15 and the background always 8 less, so a name stays readable on
        // its own colour. The eight clubs of a division all differ; the next division repeats the
        // same pairs.
        team.foreColour = static_cast<std::int16_t>(8 + t % 8);
        team.backColour = static_cast<std::int16_t>(t % 8);
        team.standCount = 4;
        team.supporters = 15000;
        team.money = 200000;
        team.coach = static_cast<std::int16_t>(t);
        team.tablePosition = static_cast<std::int16_t>((t - 1) % 8 + 1);
        for (int i = 1; i <= 5; ++i) team.form[i] = 'e';
        team.squadCount = 16;
        for (int k = 1; k <= 16; ++k) {
            int p = playerOf(t, k);
            team.squad[k] = static_cast<std::int16_t>(p);
            Player& player = game.players[p];
            std::string name = std::string(kFirstNames[p % 8]) + " " + kSurnames[(p / 8) % 8];
            setAscii(player.name, name);
            setAscii(player.nationality, "POR");
            setAscii(player.position, kPositions[k - 1]);
            // Strengths run from 18 to 42; club 1's first player has 18 + 10 = 28. As 7 and 25
            // share no factor, no two of a club's 16 players are equally strong, which leaves no
            // ties within a squad.
            player.strength = static_cast<std::int16_t>(18 + (k * 7 + t * 3) % 25);
            // The result is 1.0 to 4.0 and never 0, so no player of the league lacks finishing.
            player.finishing = 1.0 + (k + t) % 4;
            player.salary = static_cast<std::uint16_t>(1000 + 100 * k);
        }
        setAscii(game.coaches[t].name, std::string("Mister ") + kSurnames[t % 8]);
    }
    game.economyFactor = 1.0;
}

}  // namespace sample_league

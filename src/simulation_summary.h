// What a --simulate run prints when its seasons are over.
// Called by main (--simulate); calls core/ only.
#pragma once

#include <string>

// The line of a season whose tables and cup are decided (before the clubs move):
// "season K | <division 1 champion> | <2> | <3> | <4> | cup <winner> | <top scorer> (<club>) <goals>",
// UTF-8, with "-" for a cup nobody won and for the top scorer of a season without goals.
std::string seasonLine(int season);

// The champions and cup winners of the seasons played (oldest first) and the clubs of each
// division as they start the next season, with their money; UTF-8, one item a line.
std::string simulationSummary(int seasonsPlayed);

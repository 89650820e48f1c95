// What a --simulate run prints when its seasons are over.
#pragma once

#include <string>

// The champions and cup winners of the seasons played (oldest first) and the clubs of each
// division as they start the next season, with their money; UTF-8, one item a line.
std::string simulationSummary(int seasonsPlayed);

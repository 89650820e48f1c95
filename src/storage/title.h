// The title screen: the logo traced, flashed and framed by red bands.
// Called by the new game; calls the console, the random generator, the host's sleep and the boxes.
#pragma once

#include <string>
#include <vector>

// Draws the title screen; leaves colour role 0 set and the cursor at (1,1).
void showTitle();

// The logo art as CP437 bytes (12 rows of 80), and the start corner of every outline.
struct OutlineStart {
    int column;  // 1..80
    int row;     // logo row 1 or 2
};
const std::vector<std::string>& titleLogo();
const std::vector<OutlineStart>& titleOutlineStarts();

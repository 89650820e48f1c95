// The heading of a whole screen.
#include "screen/heading.h"

#include "screen/boxes.h"
#include "screen/colours.h"
#include "screen/text.h"

// Clears the screen or centres a title; window and colour come first because clearWindow uses
// both.
void clearScreenIn(int role) {
    setFullWindow();
    setColour(role);
    clearWindow();
}

void centreOnRow(int row, int left, int right, TextView text) {
    // centreText takes its row from the cursor.
    gotoXY(left, row);
    centreText(left, right, text);
}

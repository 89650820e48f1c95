// The speaker: the bell character written to the console sounds a beep (the console counts
// them and the terminal presenter sounds them when it shows the screen); "speaker off" ends
// the tone.
// Called by the screen toolkit (screen/text); calls nothing (a terminal bell ends by itself).
#pragma once

void speakerOff();

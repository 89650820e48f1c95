// The speaker: the bell character sounds a beep; "speaker off" ends the tone.
#pragma once

void speakerBeep();
void speakerOff();

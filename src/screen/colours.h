// Colour roles: one number names a club's colours (1..32) or a fixed interface role (0, -1..-13),
// so that the monochrome mode changes the whole game at once.
#pragma once

// Sets the current foreground and background for everything written or cleared afterwards.
void setColour(int role);
// The "M"/"m" argument or NO_COLOR: every role becomes white on black for the whole run.
void setMonochrome(bool on);
bool isMonochrome();
// The chooser cursor's reverse video: the background (less 8 when 8 or more) becomes the
// foreground and the foreground's low three bits the background.
void setReverseVideo();

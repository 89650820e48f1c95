// The program: arguments, host start-up, the game, exit.
#include "platform/host.h"

int main() { exitProgram(0); }

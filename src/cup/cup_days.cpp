// Cup days. The rules of each day come with the cup; until then a cup day passes without a
// match.
#include "cup/cup_days.h"

void playCupFirstLeg(int) {}
void playCupSecondLeg(int) {}
void playCupFinal(int) {}

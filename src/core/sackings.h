// Coach sackings: clubs in poor form part with their coaches, in one league round of two.
#pragma once

// The sacking rounds of a league round, announced on "CHICOTADAS PSICOLOGICAS".
void coachSackings();

// The players' condition after each half. Called by the league's half time (match/goals), the
// live screen and the cup days after each half; calls core/, the line-up's strength bound and
// the random generator.
#pragma once

// Strength falls with play and recovers with rest; then 30 finishing drifts over all players.
void updateCondition(int team);

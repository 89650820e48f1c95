// The players' condition after each half. Called by the league round and the cup days (and
// their live screens) after each half; calls core/, the line-up's strength bound and the random
// generator.
#pragma once

// Strength falls with play and recovers with rest; then 30 finishing drifts over all players.
void updateCondition(int team);

// The end of a season: place money, records, prizes, promotion and relegation, champions.
#pragma once

void endSeason();

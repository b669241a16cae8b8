// The two ratings of the expected-score screen (table 7). The first rating
// is the edit buffer's Rating; the second is a variable of its own.
#pragma once

#include <cstdint>

extern std::int16_t Spiller2_Rating;

// Each rating must lie in 1000..3000 (message 19 keeps the cursor on the
// field); a valid second rating ends input.
void Kontrol_To_Ratings(int& felt, int& visning);

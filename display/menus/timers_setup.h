#pragma once
// TIMERS SETUP (MAIN MENU tile 3): the UTC offset of the local clock, the Hobbs hour format, the
// event that starts the Hobbs and maintenance timers and its minimum RPM, and the rows that open the
// date and time editor, the Hobbs time, the Hobbs code change and the maintenance timer.
#include <cstdint>

#include "display/clock.h"

void TimersSetupScreen();

// SET UTC DATE & TIME: edits a copy of the UTC clock field by field. The unit's clocks follow the
// host's clock, so the copy is neither checked nor stored: the last push and BACK both drop it.
void UtcDateTimeScreen();
// The date editor's working copy (full year), filled from PcClock when the editor opens.
extern DateTimeRecord DateTimeEdit;

// The rows of TIMERS SETUP that its sub-screens return to.
enum : std::uint8_t {
    TimersRowDateTime = 0,
    TimersRowHobbsTime = 2,
    TimersRowHobbsCode = 3,
    TimersRowMaintenance = 5,
};
// BACK of the sub-screens: TIMERS SETUP with the cursor on the row that opened them.
void ReturnToTimersSetup(std::uint8_t row);

// Keys of the editors under TIMERS SETUP (date and time, Hobbs codes, Hobbs time, maintenance),
// which have no edit mode: EXIT; BACK to TIMERS SETUP on `backRow`; "+" and "-" change the field or
// digit under MenuCursor through `change`; the push moves on to the next of `count`, and on the last
// one runs `finished`. Then the key is consumed.
void TimersEditorKeys(std::uint8_t count, std::uint8_t backRow, void (*change)(std::uint8_t key), void (*finished)());

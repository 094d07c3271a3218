#pragma once
// Alarm popups over the run-time screen: the first active, unacknowledged alarm in order of
// priority is shown in a red box; any key acknowledges it, and the next one shows in the next frame.

// Shows the box of the first alarm due; a pending key acknowledges that alarm and is consumed.
void ShowAlarmPopups();

// A one-line and a two-line alarm box in the middle of the screen, sized by the (first) line. Both
// draw only over the run-time screen.
void ShowAlarmBox(const char* text);
void ShowAlarmBox2(const char* text1, const char* text2);

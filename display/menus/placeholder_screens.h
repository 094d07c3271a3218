#pragma once
// Screens whose setup menus are still to come stand in as honest placeholders: their title bar,
// "not available yet", and working EXIT and BACK. placeholder_screens.cpp defines each such screen
// in a block of its own under the screen's final name; the screen's real file replaces its block.

// One frame of a placeholder: EXIT leaves to the run-time screen, BACK runs `back`.
void PlaceholderScreen(const char* group, const char* title, void (*back)());

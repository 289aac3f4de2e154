#pragma once

#include <QFont>

namespace zarvo {

// The windows ask for the fonts of the desktop the game client runs on
// (Comic Sans MS, Arial, Courier New, MS Sans Serif); where one is missing a
// metric-compatible or look-alike free font takes its place, so that the
// layout measured in pixels still holds. Call once, after the application exists.
void SostituisciCaratteriMancanti();

// A font by family and point size, as the windows give them.
QFont Font(const char* famiglia, double punti, bool grassetto = false);

} // namespace zarvo

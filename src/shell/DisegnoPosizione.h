#pragma once

namespace zarvo {

struct RichiestaImmagine;

// "zarvo --render": replays the game to the move with no window, draws the
// table as the viewer would show it there and writes the picture. Returns
// the exit status: 0 written, 1 the game or the picture could not be
// read or written, 2 a move the game does not have; the reason is on stderr.
// Needs the application object, on any platform (offscreen will do).
int DisegnaPosizione(const RichiestaImmagine& richiesta);

} // namespace zarvo

#pragma once

#include <QRect>

class QWidget;

namespace zarvo {

// Where the windows open. A window manager frames a window only once it is
// shown, so a window placed before that is placed again, once, when its
// frame is known: the frame counts in every place below.

// Puts a window's outer frame, title bar and borders included, in the middle
// of the screen.
void CentraSulloSchermo(QWidget& finestra);

// Drops a placing still waiting for the frame: the window stays where it is put now.
void AnnullaCollocazione(QWidget& finestra);

// Puts the window inside the free area of its screen (the panels of the
// desktop left out), shrunk to it where it is larger; clear of daEvitare
// (the control panel, which stays on top) where the screen leaves room,
// else where it covers the least of it.
void Colloca(QWidget& finestra, const QRect& daEvitare = {});

// Moves the window back inside the free area of its screen, shrunk where it
// is larger, keeping its place otherwise.
void DentroLoSchermo(QWidget& finestra);

// Brings a window to the user: shown, out of the task bar if minimized,
// in front and active.
void Richiama(QWidget& finestra);

} // namespace zarvo

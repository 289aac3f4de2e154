#pragma once

class QWidget;

namespace zarvo {

// Puts a window's outer frame, title bar and borders included, in the middle
// of the screen. A window manager frames a window only once it is shown, so
// a window centred before that is centred again, once, when its frame is known.
void CentraSulloSchermo(QWidget& finestra);

} // namespace zarvo

#pragma once

class QWidget;

namespace zarvo {

// Where the panel opens: where the user left it last time, kept in Zarvo's
// own settings. The first time, or when that place lies off every screen
// now (a screen taken away, a smaller one), in the middle of the screen.
class PostoPannello
{
public:
    static void Ripristina(QWidget& pannello);
    static void Ricorda(const QWidget& pannello);
};

} // namespace zarvo

#pragma once

#include <QPixmap>

namespace zarvo {

// The pictures of the table that no card deck supplies, drawn by code at
// their fixed sizes. Each is drawn once per device pixel ratio and kept.
namespace immagini {

// The turn marker, 54 x 62: a hand holding a fan of cards on a green disc.
QPixmap segnoTurno(qreal dpr);

// The side indicators, 32 x 32.
QPixmap indicatoreBurraco(qreal dpr);
QPixmap indicatorePozzetto(qreal dpr);
QPixmap indicatoreChiusura(qreal dpr);

// The markers and pointing hands by their number in ilVarie; a null pixmap
// for the numbers that hold no picture.
QPixmap varie(int indice, qreal dpr);

// The move-grid icons 1..8, 16 x 16; a null pixmap for any other kind.
QPixmap iconaLog(int tipo, qreal dpr);

// The faces of the sort buttons (27 x 15) and of "Ridisegna il tavolo" (16 x 16).
QPixmap facciataOrdinaValore(qreal dpr);
QPixmap facciataOrdinaSeme(qreal dpr);
QPixmap gomma(qreal dpr);

} // namespace immagini

} // namespace zarvo

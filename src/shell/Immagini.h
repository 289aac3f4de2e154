#pragma once

#include <QImage>
#include <QPixmap>

namespace zarvo {

struct Aree;

// The pictures of the table that no card deck supplies, drawn by code at
// their fixed sizes. Each is drawn once per device pixel ratio and kept.
namespace immagini {

// The felt in its wooden frame, 1018 x 763, with the faint outlines of the
// areas and the light-green panel behind the hand and score labels. Not
// cached: the window keeps its own copy.
QPixmap sfondoTavolo(const Aree& aree, qreal dpr);
// The same as an image, which any thread may draw.
QImage immagineSfondoTavolo(const Aree& aree, qreal dpr);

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

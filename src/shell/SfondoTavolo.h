#pragma once

#include <QImage>

namespace zarvo {

struct Aree;

namespace immagini {

// The felt in its wooden frame under the table area, 1018 x 743, with the
// faint outlines of the areas and the light-green panel behind the hand and
// score labels, drawn for a device pixel ratio on as many threads as bande
// (one band each) when the ratio is above 1. Not cached: the window keeps
// its own copy. Any thread may draw it.
QImage immagineSfondoTavolo(const Aree& aree, qreal dpr, int bande);

} // namespace immagini

} // namespace zarvo

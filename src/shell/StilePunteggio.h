#pragma once

#include "game/StatoGioco.h"

#include <QColor>
#include <QFont>
#include <QString>
#include <array>

namespace zarvo {

// The look of the score window, shared with the match summary so that the
// two read alike.
inline const QColor cremaPunteggio {0xFF, 0xFF, 0xC0};

// Points as pixels on the 96 dpi screen the window was laid out for.
QFont FontPunteggio(double punti, bool grassetto);

struct RigaPunteggio
{
    const char* didascalia;
    int top;
    QColor colore;
    QColor coloreValori;
    bool grassetto;
    const char* nomeValori;
};

// The nine rows of the score window, from "Carte scese" to "Victory Point".
const std::array<RigaPunteggio, 9>& RighePunteggio();

// The row's caption in the language of the run.
QString Didascalia(const RigaPunteggio& riga);

// One side's values in row order; the penalties are shown as the points they take away.
std::array<std::int32_t, 9> ValoriPunteggio(
    const PunteggioSquadra& punteggio, std::int32_t totale, std::int32_t victoryPoint);

} // namespace zarvo

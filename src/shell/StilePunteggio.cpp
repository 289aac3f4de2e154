/*
 * Builds the score window's shared look: its font, the table of its nine rows and one side's nine
 * values. Rows and values use the same index order: 0 to 6 are the core's scoring items, 7 is the
 * match total and 8 the victory points. The window reads RighePunteggio for captions, positions
 * and colours, and ValoriPunteggio for the numbers beside them.
 */
#include "StilePunteggio.h"

#include "scoring/VociPunteggio.h"

#include <QCoreApplication>

namespace zarvo {

QFont FontPunteggio(double punti, bool grassetto)
{
    QFont carattere(QStringLiteral("Comic Sans MS"));
    // Points become pixels at 96 per 72, so 12 points gives qRound(16.0) = 16 pixels.
    carattere.setPixelSize(qRound(punti * 96 / 72));
    carattere.setBold(grassetto);
    return carattere;
}

QString Didascalia(const RigaPunteggio& riga)
{
    // The caption is a plain char pointer, translated here under the score context each time it is
    // shown.
    return QCoreApplication::translate(contestoPunteggio, riga.didascalia);
}

const std::array<RigaPunteggio, 9>& RighePunteggio()
{
    static const QColor verde(0x00, 0x80, 0x00);
    static const QColor rosso(0xC0, 0x00, 0x00);
    static const QColor blu(0x00, 0x00, 0xC0);
    static const QColor viola(0x80, 0x00, 0x80);
    static const QColor magenta(0xC0, 0x00, 0xC0);
    // The captions are the core's, in its order: the seven items, the match totals, the victory points.
    const auto voce = [](std::size_t i) { return VociPunteggio()[i].didascalia; };
    // Built once, on the first call; top is the row's y in pixels, 23 apart within a group, with
    // wider gaps between the groups.
    static const std::array<RigaPunteggio, 9> righe {{
        {voce(0), 137, verde, verde, false, "lblCarteGiocate"},
        {voce(1), 160, verde, verde, false, "lblBurrachiPuliti"},
        {voce(2), 183, verde, verde, false, "lblBurrachiSporchi"},
        {voce(3), 206, verde, verde, false, "lblChiusura"},
        {voce(4), 252, rosso, rosso, false, "lblNoPozzetto"},
        {voce(5), 275, rosso, rosso, false, "lblCarteNonGiocate"},
        {voce(6), 320, blu, blu, true, "lblTotaleMano"},
        {didascaliaTotalePartita, 366, viola, magenta, true, "lblTotale"},
        {didascaliaVictoryPoint, 412, viola, magenta, true, "lblVP"},
    }};
    return righe;
}

std::array<std::int32_t, 9> ValoriPunteggio(
    const PunteggioSquadra& p, std::int32_t totale, std::int32_t victoryPoint)
{
    std::array<std::int32_t, 9> valori {};
    // The core's items fill the rows from index 0; rows 7 and 8 then take the totals passed in.
    for (std::size_t i = 0; i < VociPunteggio().size(); ++i)
        valori[i] = VociPunteggio()[i].mostrato(p);
    valori[7] = totale;
    valori[8] = victoryPoint;
    return valori;
}

} // namespace zarvo

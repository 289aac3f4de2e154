#include "StilePunteggio.h"

#include <QCoreApplication>

namespace zarvo {

QFont FontPunteggio(double punti, bool grassetto)
{
    QFont carattere(QStringLiteral("Comic Sans MS"));
    carattere.setPixelSize(qRound(punti * 96 / 72));
    carattere.setBold(grassetto);
    return carattere;
}

QString Didascalia(const RigaPunteggio& riga)
{
    return QCoreApplication::translate("zarvo::StilePunteggio", riga.didascalia);
}

const std::array<RigaPunteggio, 9>& RighePunteggio()
{
    static const QColor verde(0x00, 0x80, 0x00);
    static const QColor rosso(0xC0, 0x00, 0x00);
    static const QColor blu(0x00, 0x00, 0xC0);
    static const QColor viola(0x80, 0x00, 0x80);
    static const QColor magenta(0xC0, 0x00, 0xC0);
    static const std::array<RigaPunteggio, 9> righe {{
        {QT_TRANSLATE_NOOP("zarvo::StilePunteggio", "Carte scese"), 137, verde, verde, false,
            "lblCarteGiocate"},
        {QT_TRANSLATE_NOOP("zarvo::StilePunteggio", "Burrachi puliti"), 160, verde, verde, false,
            "lblBurrachiPuliti"},
        {QT_TRANSLATE_NOOP("zarvo::StilePunteggio", "Burrachi sporchi"), 183, verde, verde, false,
            "lblBurrachiSporchi"},
        {QT_TRANSLATE_NOOP("zarvo::StilePunteggio", "Chiusura"), 206, verde, verde, false, "lblChiusura"},
        {QT_TRANSLATE_NOOP("zarvo::StilePunteggio", "Pozzetto non preso"), 252, rosso, rosso, false,
            "lblNoPozzetto"},
        {QT_TRANSLATE_NOOP("zarvo::StilePunteggio", "Carte rimaste in mano"), 275, rosso, rosso, false,
            "lblCarteNonGiocate"},
        {QT_TRANSLATE_NOOP("zarvo::StilePunteggio", "Totale Mano"), 320, blu, blu, true, "lblTotaleMano"},
        {QT_TRANSLATE_NOOP("zarvo::StilePunteggio", "Totale Partita"), 366, viola, magenta, true,
            "lblTotale"},
        {QT_TRANSLATE_NOOP("zarvo::StilePunteggio", "Victory Point"), 412, viola, magenta, true, "lblVP"},
    }};
    return righe;
}

std::array<std::int32_t, 9> ValoriPunteggio(
    const PunteggioSquadra& p, std::int32_t totale, std::int32_t victoryPoint)
{
    return {p.CarteScese, p.BurrachiPuliti, p.BurrachiSporchi, p.Chiusura, -p.PozzettoNonPreso,
        -p.CarteRimaste, p.TotaleMano, totale, victoryPoint};
}

} // namespace zarvo

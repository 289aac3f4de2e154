#pragma once

#include "engine/Sessione.h"

#include <QPointer>
#include <QString>
#include <functional>

class QLabel;

namespace zarvo {

class StrisciaTempo;

// Where the replay stands, shown in two places: the panel's status line and
// the strip under the table. Both are written here at the same moment, from
// the session's one count of the moves, and painted together, so that while
// moves play no moment shows them apart.
class PosizioneMostrata
{
public:
    struct Posizione
    {
        int mossa = 0;
        int mano = 0;
    };

    // dove reads the position from the session whenever it is shown.
    PosizioneMostrata(QLabel& stato, std::function<Posizione()> dove);

    // The strip of the game opened; null before.
    void impostaStriscia(StrisciaTempo* striscia) { m_striscia = striscia; }

    // A text of the status line that tells no position ("Caricamento...").
    void avviso(const QString& testo);
    // The status line's text about where the replay stands, and the strip with it.
    void mostra(const QString& testo);
    // Where a jump landed, with how many moves failed on the way; their
    // reports, one line each, for whoever points at the status line.
    void mostraSalto(std::int32_t mossa, std::int32_t NumMosse, const EsitoSalto& esito);
    // A jump landed on marks of the review: the status line names them in
    // short, its tooltip adds their whole lines.
    void mostraRilievi(std::int32_t mossa, const QString& breve, const QString& righe);
    // The strip alone, the status line keeping its text: a hand may end within a move.
    void aggiorna();

private:
    void scriviStriscia();

    QLabel& m_stato;
    std::function<Posizione()> m_dove;
    QPointer<StrisciaTempo> m_striscia;
    // The status line's tooltip as written, before it is made safe to show.
    QString m_suggerimento;
};

} // namespace zarvo

#pragma once

#include "StrisciaTempo.h"
#include "review/Revisione.h"

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QString>
#include <memory>
#include <optional>

namespace zarvo {

class FinestraRevisione;
class FinestraTavolo;
struct StatoGioco;

// The colour of a kind of mark, on the strip's ticks and in the list.
QColor ColoreRilievo(TipoRilievo tipo);

// The review of the open game in the viewer: its marks on the strip and in
// their list, the keys that go from one mark to the next, and the table
// shown as the viewer saw it ("Come l'ho vista io"). It only asks for jumps;
// the panel runs them.
class RevisioneMostrata : public QObject
{
    Q_OBJECT

public:
    RevisioneMostrata();
    ~RevisioneMostrata() override;

    // A game shown: its marks are found once, and the table is covered as the user left the toggle.
    void nuovaPartita(
        const Partita& partita, FinestraTavolo& tavolo, StrisciaTempo& striscia, const StatoGioco& stato);
    // The game's windows close: the list goes with them.
    void chiudi();

    bool comeLaVidi() const { return m_comeLaVidi; }
    // The toggle turned by its key or its box: the table repaints at once and the choice is kept.
    void impostaComeLaVidi(bool attiva);

    // A jump asked: by N or Shift+N, the mark's move is remembered so that
    // the landing can name it.
    void chiesto(ComandoNavigazione comando, std::int32_t meta);
    // The marks a jump asked by N or Shift+N landed on: the first one's kind,
    // short enough for the status line ("Scarto regalato (+1)"), and every
    // mark's whole line for its tooltip. Empty after any other jump.
    struct Nomi
    {
        QString breve;
        QString righe;
    };
    Nomi nomeAlSalto(std::int32_t mossa);

    // Opens the list of the marks, clear of daEvitare the first time, or
    // brings it back to the front, at the current move.
    void mostraLista(std::int32_t mossa, const QRect& daEvitare = {});
    FinestraRevisione* lista() const { return m_lista.get(); }
    const Revisione& revisione() const { return m_revisione; }

Q_SIGNALS:
    void salto(int mossa);

private:
    Revisione m_revisione;
    QPointer<FinestraTavolo> m_tavolo;
    QPointer<StrisciaTempo> m_striscia;
    const StatoGioco* m_stato = nullptr;
    bool m_comeLaVidi = false;
    std::optional<std::int32_t> m_rilievoChiesto;
    std::unique_ptr<FinestraRevisione> m_lista;
};

} // namespace zarvo

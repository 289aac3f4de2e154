#pragma once

#include "FinestraMessaggio.h"
#include "engine/Ambiente.h"

#include <QDialog>
#include <QPointer>
#include <functional>

namespace zarvo {

class Uscita;

// The windows the replay opens, on Qt: the pop-up, the score window, the
// panel's status line and the end of the program. The modal ones block only
// the table window, so that the panel's exit button still ends the program.
class FinestreQt : public Finestre
{
public:
    // stato writes the panel's status line; aggiorna brings the table window
    // up to date before a modal window takes over.
    FinestreQt(Uscita& uscita, std::function<void(const QString&)> stato, std::function<void()> aggiorna);
    // A pop-up still open when the program ends goes with it.
    ~FinestreQt() override;

    // Told of every end of hand, before its score window opens.
    void impostaFineMano(std::function<void()> fineMano) { m_fineMano = std::move(fineMano); }

    // The table window, once it exists: pop-ups are centred over it.
    void impostaTavolo(QWidget* tavolo) { m_tavolo = tavolo; }

    void MostraMessaggio(const RichiestaMessaggio& richiesta, bool modale) override;
    void MostraPunteggio(const StatoGioco& stato, int Durata) override;
    void MostraStato(std::string_view testo) override;
    // The score window of a hand already ended, asked for again: no hand ends here.
    void RivediPunteggio(const StatoGioco& stato, int Durata);
    void TerminaProgramma() override;

    // Another game is opening: the pop-up and the score window close, as
    // their own button would close them.
    void chiudi();

    // The pop-up still open, if any.
    FinestraMessaggio* messaggio() const { return m_messaggio; }

private:
    Uscita& m_uscita;
    std::function<void(const QString&)> m_stato;
    std::function<void()> m_aggiorna;
    std::function<void()> m_fineMano;
    QPointer<QWidget> m_tavolo;
    QPointer<FinestraMessaggio> m_messaggio;
    QPointer<QDialog> m_punteggio;
};

} // namespace zarvo

#pragma once

#include "engine/Ambiente.h"
#include "log/Apertura.h"
#include "scoring/ManoSegnata.h"
#include "view/ModelloTavolo.h"

#include <nlohmann/json.hpp>

namespace zarvo {

// The outside of the replay in the page: nothing waits, and what a move
// asks of the windows (its pauses, card flights, pop-ups, score window) is
// written down in order, for the page to play back with the desktop's
// timings once the move is taken.
class AmbienteWeb : public Attese, public Finestre, public PittoreVolo
{
public:
    AmbienteWeb();

    Ambiente& ambiente() { return m_ambiente; }
    const CollectingErrorReport& report() const { return m_report; }

    // What the moves asked since the last call, and forget it.
    nlohmann::json prendiEventi();
    // The table a flight starts from, to tell whether the card flies face
    // down as the viewer saw it; the session owns both.
    void osserva(const StatoGioco* stato, const ModelloTavolo* modello)
    {
        m_stato = stato;
        m_modello = modello;
    }
    // The moves taken silently by a jump ask nothing of the page.
    void svuota() { m_eventi = nlohmann::json::array(); }

    void Pausa(int millisecondi) override;
    void PausaPrecisa(int millisecondi) override;
    void ElaboraEventi() override { }
    void MostraMessaggio(const RichiestaMessaggio& richiesta, bool modale) override;
    void MostraPunteggio(const StatoGioco& stato, int Durata) override;
    void MostraStato(std::string_view testo) override;
    void TerminaProgramma() override { }
    void InizioVolo(int carta, double left, double top) override;
    void Fotogramma(double left, double top) override;
    void FineVolo() override;

private:
    CollectingErrorReport m_report;
    Ambiente m_ambiente;
    nlohmann::json m_eventi = nlohmann::json::array();
    nlohmann::json m_volo;
    const StatoGioco* m_stato = nullptr;
    const ModelloTavolo* m_modello = nullptr;
};

// The score window's items of a scored hand seen from a seat: the hand, the
// seven rows for both sides, the match totals and the victory points once
// the match is over.
nlohmann::json PunteggioJson(const ManoSegnata& mano, std::int32_t PosizioneMia, int Durata);

// The sentence a user reads first about a file, {"chiave", "testo"}, the
// key naming it for the page's other languages; null for a game that opened
// cleanly.
nlohmann::json AvvisoJson(AvvisoFile avviso);

} // namespace zarvo

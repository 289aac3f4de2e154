#pragma once

#include "Ambiente.h"

#include <string>
#include <vector>

namespace zarvo {

// The outside of the replay with no window at all: waits return at once,
// pop-ups and score windows close as soon as they open, reports are kept.
// It can keep a log of every call, so that a test can check which waits a
// handler makes and in which order.
class AmbienteSenzaFinestre : public Attese, public Finestre, public PittoreVolo
{
public:
    // The listener, if any, hears every report as it arrives.
    explicit AmbienteSenzaFinestre(
        bool registra = false, CollectingErrorReport::Ascoltatore ascoltatore = {});

    Ambiente& ambiente() { return m_ambiente; }
    const CollectingErrorReport& report() const { return m_report; }
    bool programmaTerminato() const { return m_terminato; }
    const std::string& stato() const { return m_stato; }
    const std::vector<RichiestaMessaggio>& messaggi() const { return m_messaggi; }
    // One line per call: "Pausa 600", "PausaPrecisa 3", "ElaboraEventi",
    // "Messaggio 64 1000 modale=0 <text>", "Punteggio", "Stato <text>",
    // "TerminaProgramma", "Volo <card> <left> <top>", "FineVolo"; frames are
    // counted, not logged.
    const std::vector<std::string>& registro() const { return m_registro; }
    int fotogrammi() const { return m_fotogrammi; }
    // Cards land at once, as in a replay nobody watches.
    void saltaVoli() { m_voli = false; }
    void svuotaRegistro();

    void Pausa(int millisecondi) override;
    void PausaPrecisa(int millisecondi) override;
    void ElaboraEventi() override;
    void MostraMessaggio(const RichiestaMessaggio& richiesta, bool modale) override;
    void MostraPunteggio(const StatoGioco& stato, int Durata) override;
    void MostraStato(std::string_view testo) override;
    void TerminaProgramma() override;
    void InizioVolo(int carta, double left, double top) override;
    void Fotogramma(double left, double top) override;
    void FineVolo() override;
    bool MostraVoli() const override { return m_voli; }

private:
    template<typename Riga> void annota(Riga&& riga)
    {
        // Built only when kept: a replay waits tens of thousands of times.
        if (m_registra)
            m_registro.push_back(riga());
    }

    bool m_registra;
    CollectingErrorReport m_report;
    Ambiente m_ambiente;
    std::vector<std::string> m_registro;
    std::vector<RichiestaMessaggio> m_messaggi;
    std::string m_stato;
    int m_fotogrammi = 0;
    bool m_terminato = false;
    bool m_voli = true;
};

} // namespace zarvo

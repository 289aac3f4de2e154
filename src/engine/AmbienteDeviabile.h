#pragma once

#include "Ambiente.h"

#include <functional>

namespace zarvo {

// The outside the session's table is wired to: every call goes on to the
// real outside, or, while a jump passes moves over, to another one that
// shows nothing. The table keeps its references; only the target changes.
// Every score window is told to the session first, shown or passed over.
class AmbienteDeviabile : public Attese, public Finestre, public PittoreVolo, public ErrorReport
{
public:
    using Segnatura = std::function<void(const StatoGioco& stato, int Durata)>;

    AmbienteDeviabile(Ambiente& reale, Segnatura segnatura);
    AmbienteDeviabile(const AmbienteDeviabile&) = delete;
    AmbienteDeviabile& operator=(const AmbienteDeviabile&) = delete;

    Ambiente& ambiente() { return m_ambiente; }

    // Sends every call to another outside for as long as it lives.
    class Deviazione
    {
    public:
        Deviazione(AmbienteDeviabile& deviabile, Ambiente& altro)
            : m_deviabile(deviabile)
        {
            m_deviabile.m_attivo = &altro;
        }
        ~Deviazione() { m_deviabile.m_attivo = &m_deviabile.m_reale; }
        Deviazione(const Deviazione&) = delete;
        Deviazione& operator=(const Deviazione&) = delete;

    private:
        AmbienteDeviabile& m_deviabile;
    };

    void Pausa(int millisecondi) override;
    void PausaPrecisa(int millisecondi) override;
    void ElaboraEventi() override;
    void MostraMessaggio(const RichiestaMessaggio& richiesta, bool modale) override;
    void MostraPunteggio(const StatoGioco& stato, int Durata) override;
    void MostraStato(std::string_view testo) override;
    void TerminaProgramma() override;
    bool MostraVoli() const override;
    void InizioVolo(int carta, double left, double top) override;
    void Fotogramma(double left, double top) override;
    void FineVolo() override;
    void GestisciErrore(int posizione, std::string_view parametro, const RuntimeError& errore) override;

private:
    Ambiente& m_reale;
    Ambiente* m_attivo;
    Ambiente m_ambiente;
    Segnatura m_segnatura;
};

} // namespace zarvo

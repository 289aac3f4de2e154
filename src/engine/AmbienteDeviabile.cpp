/*
 * Forwards each wait, window, card-flight and error call to the outside that m_attivo points at.
 * That is the real one until a Deviazione redirects it, and again once the Deviazione ends. The
 * table is given m_ambiente, whose references all point back to this object, so it never needs
 * rewiring.
 */
#include "AmbienteDeviabile.h"

namespace zarvo {

// m_attivo starts at the real outside, and every slot of m_ambiente refers back here.
AmbienteDeviabile::AmbienteDeviabile(Ambiente& reale, Segnatura segnatura)
    : m_reale(reale)
    , m_attivo(&reale)
    , m_ambiente {*this, *this, *this, *this}
    , m_segnatura(std::move(segnatura))
{ }

void AmbienteDeviabile::Pausa(int millisecondi)
{
    m_attivo->attese.Pausa(millisecondi);
}

void AmbienteDeviabile::PausaPrecisa(int millisecondi)
{
    m_attivo->attese.PausaPrecisa(millisecondi);
}

void AmbienteDeviabile::ElaboraEventi()
{
    m_attivo->attese.ElaboraEventi();
}

void AmbienteDeviabile::MostraMessaggio(const RichiestaMessaggio& richiesta, bool modale)
{
    m_attivo->finestre.MostraMessaggio(richiesta, modale);
}

void AmbienteDeviabile::MostraPunteggio(const StatoGioco& stato, int Durata)
{
    // The signature is called before forwarding, so the session hears of every score even while
    // diverted to an outside that shows nothing.
    m_segnatura(stato, Durata);
    m_attivo->finestre.MostraPunteggio(stato, Durata);
}

void AmbienteDeviabile::MostraStato(std::string_view testo)
{
    m_attivo->finestre.MostraStato(testo);
}

void AmbienteDeviabile::TerminaProgramma()
{
    m_attivo->finestre.TerminaProgramma();
}

bool AmbienteDeviabile::MostraVoli() const
{
    return m_attivo->pittore.MostraVoli();
}

void AmbienteDeviabile::InizioVolo(int carta, double left, double top)
{
    m_attivo->pittore.InizioVolo(carta, left, top);
}

void AmbienteDeviabile::Fotogramma(double left, double top)
{
    m_attivo->pittore.Fotogramma(left, top);
}

void AmbienteDeviabile::FineVolo()
{
    m_attivo->pittore.FineVolo();
}

void AmbienteDeviabile::GestisciErrore(int posizione, std::string_view parametro, const RuntimeError& errore)
{
    m_attivo->report.GestisciErrore(posizione, parametro, errore);
}

} // namespace zarvo

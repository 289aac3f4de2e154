/*
 * Implements the windowless outside: each call returns at once, updating state a test reads back
 * and, only when logging was asked for, appending one log line through annota. Reports go to the
 * owned CollectingErrorReport, not to this object.
 */
#include "AmbienteSenzaFinestre.h"

namespace zarvo {

namespace {

// Whole values print with no decimals and others in std::to_string's fixed form: 12.0 gives "12"
// and 12.5 gives "12.500000".
std::string numero(double valore)
{
    const auto intero = static_cast<long long>(valore);
    return static_cast<double>(intero) == valore ? std::to_string(intero) : std::to_string(valore);
}

} // namespace

AmbienteSenzaFinestre::AmbienteSenzaFinestre(bool registra, CollectingErrorReport::Ascoltatore ascoltatore)
    : m_registra(registra)
    , m_report(std::move(ascoltatore))
    , m_ambiente {*this, *this, *this, m_report}
{ }

void AmbienteSenzaFinestre::svuotaRegistro()
{
    m_registro.clear();
    m_messaggi.clear();
    m_fotogrammi = 0;
}

void AmbienteSenzaFinestre::Pausa(int millisecondi)
{
    annota([&] { return "Pausa " + std::to_string(millisecondi); });
}

void AmbienteSenzaFinestre::PausaPrecisa(int millisecondi)
{
    annota([&] { return "PausaPrecisa " + std::to_string(millisecondi); });
}

void AmbienteSenzaFinestre::ElaboraEventi()
{
    annota([&] { return std::string("ElaboraEventi"); });
}

void AmbienteSenzaFinestre::MostraMessaggio(const RichiestaMessaggio& richiesta, bool modale)
{
    // Pop-ups are kept only when logging, so messaggi() stays empty otherwise.
    if (m_registra)
        m_messaggi.push_back(richiesta);
    annota([&] {
        return "Messaggio " + std::to_string(richiesta.MessTipo) + " " + std::to_string(richiesta.MessDurata)
            + " modale=" + (modale ? "1 " : "0 ") + richiesta.MessTesto;
    });
}

void AmbienteSenzaFinestre::MostraPunteggio(const StatoGioco&, int)
{
    annota([&] { return std::string("Punteggio"); });
}

void AmbienteSenzaFinestre::MostraStato(std::string_view testo)
{
    // The status is stored whatever the logging setting, so stato() always holds the latest line.
    m_stato = testo;
    annota([&] { return "Stato " + m_stato; });
}

void AmbienteSenzaFinestre::TerminaProgramma()
{
    m_terminato = true;
    annota([&] { return std::string("TerminaProgramma"); });
}

void AmbienteSenzaFinestre::InizioVolo(int carta, double left, double top)
{
    annota([&] { return "Volo " + std::to_string(carta) + " " + numero(left) + " " + numero(top); });
}

void AmbienteSenzaFinestre::Fotogramma(double, double)
{
    ++m_fotogrammi;
}

void AmbienteSenzaFinestre::FineVolo()
{
    annota([&] { return std::string("FineVolo"); });
}

} // namespace zarvo

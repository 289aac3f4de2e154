#include "AmbienteWeb.h"

#include "base/Cp1252.h"
#include "base/Traduzione.h"
#include "forme/FormeJson.h"
#include "scoring/ManoSegnata.h"
#include "view/Copertura.h"
#include "view/ElementiMazzo.h"
#include "view/FormaTesto.h"

#include <utility>

namespace zarvo {

AmbienteWeb::AmbienteWeb(Lingua lingua)
    : m_ambiente {*this, *this, *this, m_report}
    , m_lingua(lingua)
{ }

nlohmann::json AmbienteWeb::prendiEventi()
{
    return std::exchange(m_eventi, nlohmann::json::array());
}

void AmbienteWeb::Pausa(int millisecondi)
{
    m_eventi.push_back({{"kind", "pause"}, {"ms", millisecondi}});
}

void AmbienteWeb::PausaPrecisa(int millisecondi)
{
    if (m_volo.is_object())
        m_volo["ms"] = m_volo.value("ms", 0) + millisecondi;
}

void AmbienteWeb::MostraMessaggio(const RichiestaMessaggio& richiesta, bool modale)
{
    m_eventi.push_back(
        {{"kind", "message"}, {"text", TestoDelTavolo(richiesta.MessTesto, richiesta.forma, m_lingua)},
            {"icon", richiesta.MessTipo}, {"ms", richiesta.MessDurata}, {"modal", modale}});
}

void AmbienteWeb::MostraPunteggio(const StatoGioco& stato, int Durata)
{
    m_eventi.push_back({{"kind", "score"},
        {"score", PunteggioManoJson(SegnaMano(stato, Durata), stato.PosizioneMia, Durata, m_lingua)}});
}

void AmbienteWeb::MostraStato(std::string_view testo)
{
    m_eventi.push_back({{"kind", "status"}, {"text", Cp1252ToUtf8(testo)}});
}

void AmbienteWeb::InizioVolo(int carta, double left, double top)
{
    m_volo = {{"kind", "flight"}, {"card", carta}, {"from", {left, top}}, {"to", {left, top}}, {"ms", 0}};
    // As the viewer saw it, a card leaving or joining a hidden place flies face down.
    // The back it shows is given to the page, which applies it only with the toggle on.
    if (m_stato && m_modello && carta >= 1 && carta <= ModelloTavolo::numeroCarte) {
        const Figura& figura = m_modello->imgC[static_cast<std::size_t>(carta)].figura;
        const Figura inVolo
            = Copertura::DallaSedia(*m_stato, *m_modello).figuraInVolo(*m_stato, carta, figura);
        if (inVolo != figura) {
            m_volo["back"] = inVolo.indice;
            m_volo["back_element"] = ElementoFigura(inVolo);
        }
    }
}

void AmbienteWeb::Fotogramma(double left, double top)
{
    if (m_volo.is_object())
        m_volo["to"] = {left, top};
}

void AmbienteWeb::FineVolo()
{
    if (m_volo.is_object())
        m_eventi.push_back(std::move(m_volo));
    m_volo = nullptr;
}

nlohmann::json AvvisoJson(AvvisoFile avviso, Lingua lingua)
{
    if (avviso == AvvisoFile::Nessuno)
        return nullptr;
    const TestoAvviso testo = DescriviAvviso(avviso);
    return {
        {"key", testo.chiave}, {"text", Cp1252ToUtf8(TraduciCp1252(lingua, testo.contesto, testo.testo))}};
}

} // namespace zarvo

/*
 * Records what the replay engine asks of its windows instead of doing it, so the page can play it
 * back later. One object stands in for all three outside roles of a single Ambiente. Each request
 * becomes a JSON event appended to m_eventi in call order. A card flight is built up in m_volo
 * between InizioVolo and FineVolo and then appended as a single event. prendiEventi hands the list
 * over and starts a new one.
 */
#include "AmbienteWeb.h"

#include "base/Cp1252.h"
#include "scoring/VociPunteggio.h"
#include "view/Copertura.h"
#include "view/ElementiMazzo.h"

#include <utility>

namespace zarvo {

// m_report is declared before m_ambiente, so it is already built when the Ambiente takes a
// reference to it; this object is passed as each of the three roles.
AmbienteWeb::AmbienteWeb()
    : m_ambiente {*this, *this, *this, m_report}
{ }

nlohmann::json AmbienteWeb::prendiEventi()
{
    return std::exchange(m_eventi, nlohmann::json::array());
}

void AmbienteWeb::Pausa(int millisecondi)
{
    m_eventi.push_back({{"tipo", "pausa"}, {"ms", millisecondi}});
}

void AmbienteWeb::PausaPrecisa(int millisecondi)
{
    // Outside a flight the pause is dropped. Inside one it lengthens the flight, so ten frames
    // with a 3 ms pause each give "ms": 30.
    if (m_volo.is_object())
        m_volo["ms"] = m_volo.value("ms", 0) + millisecondi;
}

void AmbienteWeb::MostraMessaggio(const RichiestaMessaggio& richiesta, bool modale)
{
    m_eventi.push_back({{"tipo", "messaggio"}, {"testo", Cp1252ToUtf8(richiesta.MessTesto)},
        {"icona", richiesta.MessTipo}, {"ms", richiesta.MessDurata}, {"modale", modale}});
}

void AmbienteWeb::MostraPunteggio(const StatoGioco& stato, int Durata)
{
    m_eventi.push_back({{"tipo", "punteggio"},
        {"punteggio", PunteggioJson(SegnaMano(stato, Durata), stato.PosizioneMia, Durata)}});
}

void AmbienteWeb::MostraStato(std::string_view testo)
{
    m_eventi.push_back({{"tipo", "stato"}, {"testo", Cp1252ToUtf8(testo)}});
}

void AmbienteWeb::InizioVolo(int carta, double left, double top)
{
    m_volo = {{"tipo", "volo"}, {"carta", carta}, {"da", {left, top}}, {"a", {left, top}}, {"ms", 0}};
    // As the viewer saw it, a card leaving or joining a hidden place flies face down.
    // The back it shows is given to the page, which applies it only with the toggle on.
    if (m_stato && m_modello && carta >= 1 && carta <= ModelloTavolo::numeroCarte) {
        const Figura& figura = m_modello->imgC[static_cast<std::size_t>(carta)].figura;
        const Figura inVolo
            = Copertura::DallaSedia(*m_stato, *m_modello).figuraInVolo(*m_stato, carta, figura);
        if (inVolo != figura) {
            m_volo["dorso"] = inVolo.indice;
            m_volo["elemento_dorso"] = ElementoFigura(inVolo);
        }
    }
}

void AmbienteWeb::Fotogramma(double left, double top)
{
    // Each frame overwrites the end point, so the event keeps only the last frame's position;
    // frames outside a flight are ignored.
    if (m_volo.is_object())
        m_volo["a"] = {left, top};
}

void AmbienteWeb::FineVolo()
{
    if (m_volo.is_object())
        m_eventi.push_back(std::move(m_volo));
    // Null after the move, so Fotogramma and PausaPrecisa, which check is_object, do nothing until
    // the next InizioVolo.
    m_volo = nullptr;
}

nlohmann::json PunteggioJson(const ManoSegnata& mano, std::int32_t PosizioneMia, int Durata)
{
    // DalPuntoDiVista orders the two sides so that index 0 is the viewer's side, sent as "noi".
    const auto punteggio = DalPuntoDiVista(mano.perLato, PosizioneMia);
    const auto totale = DalPuntoDiVista(mano.totalePerLato, PosizioneMia);
    auto righe = nlohmann::json::array();
    for (const VocePunteggio& voce : VociPunteggio())
        righe.push_back({{"chiave", voce.nome}, {"voce", voce.didascalia},
            {"noi", voce.mostrato(punteggio[0])}, {"loro", voce.mostrato(punteggio[1])}});
    righe.push_back({{"chiave", "TotalePartita"}, {"voce", didascaliaTotalePartita}, {"noi", totale[0]},
        {"loro", totale[1]}});
    nlohmann::json json
        = {{"mano", mano.numero}, {"mani", Durata}, {"righe", righe}, {"victory_points", nullptr}};
    if (mano.victoryPoint) {
        const auto vp = DalPuntoDiVista(*mano.victoryPoint, PosizioneMia);
        json["victory_points"] = {{"noi", vp[0]}, {"loro", vp[1]}};
    }
    return json;
}

nlohmann::json AvvisoJson(AvvisoFile avviso)
{
    if (avviso == AvvisoFile::Nessuno)
        return nullptr;
    const auto [chiave, testo] = DescriviAvviso(avviso);
    return {{"chiave", chiave}, {"testo", Cp1252ToUtf8(testo)}};
}

} // namespace zarvo

#include "TavoloJson.h"

#include "base/Cp1252.h"
#include "base/Traduzione.h"
#include "engine/Sessione.h"
#include "view/ElementiMazzo.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <utility>

namespace zarvo {

namespace {

// The move grid shows the end of the hand's lines; the page needs no more.
constexpr std::size_t righeLogMostrate = 40;

// The tooltip's context in the catalogue: the table window's.
constexpr const char* contestoFinestraTavolo = "zarvo::FinestraTavolo";

nlohmann::json rettangolo(const Rettangolo& r)
{
    return {r.left, r.top, r.width, r.height};
}

const char* nomeFigura(Figura::Elenco elenco)
{
    switch (elenco) {
    case Figura::Elenco::Faccia:
        return "face";
    case Figura::Elenco::Dorso:
        return "back";
    case Figura::Elenco::Varie:
        return "various";
    case Figura::Elenco::TurnoGiocatore:
        return "turn";
    case Figura::Elenco::Burraco:
        return "burraco";
    case Figura::Elenco::Pozzetto:
        return "pozzetto";
    case Figura::Elenco::Chiusura:
        return "closing";
    case Figura::Elenco::Nessuna:
        break;
    }
    return "none";
}

void aggiungiSegno(nlohmann::json& elenco, const char* nome, int numero, const Sprite& sprite)
{
    if (!sprite.visibile || sprite.figura.elenco == Figura::Elenco::Nessuna)
        return;
    elenco.push_back({{"name", nome}, {"number", numero}, {"picture", nomeFigura(sprite.figura.elenco)},
        {"index", sprite.figura.indice}, {"box", rettangolo(sprite.posto)}, {"level", sprite.livello}});
}

const char* nomeAllineamento(Allineamento allineamento)
{
    switch (allineamento) {
    case Allineamento::Centro:
        return "center";
    case Allineamento::Destra:
        return "right";
    case Allineamento::Sinistra:
        break;
    }
    return "left";
}

nlohmann::json etichetta(const char* nome, const Etichetta& e, const std::string& testo, Lingua lingua)
{
    return {
        {"name", nome},
        {"text", TestoDelTavolo(testo, e.forma, lingua)},
        {"initial_text", TestoDelTavolo(e.testoIniziale, e.forma, lingua)},
        {"box", rettangolo(e.posto)},
        {"auto_size", e.autoDimensione},
        {"wrap", e.aCapo},
        {"font",
            {{"family", e.carattere.famiglia}, {"points", e.carattere.punti},
                {"bold", e.carattere.grassetto}}},
        {"align", nomeAllineamento(e.allineamento)},
        {"color", e.colore},
        {"background", e.trasparente ? nlohmann::json(nullptr) : nlohmann::json(e.sfondo)},
        {"border", e.bordo},
        {"level", e.livello},
    };
}

} // namespace

nlohmann::json TavoloJson(const ModelloTavolo& m, const Copertura& copertura, Lingua lingua)
{
    auto carte = nlohmann::json::array();
    for (int k = 1; k <= ModelloTavolo::numeroCarte; ++k) {
        const Sprite& sprite = m.imgC[static_cast<std::size_t>(k)];
        if (!sprite.visibile || sprite.figura.elenco == Figura::Elenco::Nessuna)
            continue;
        const Figura figura = copertura.figura(k, sprite.figura);
        carte.push_back({{"card", k}, {"picture", nomeFigura(figura.elenco)}, {"index", figura.indice},
            {"element", ElementoFigura(figura)}, {"box", rettangolo(sprite.posto)},
            {"level", sprite.livello}});
    }

    auto segni = nlohmann::json::array();
    aggiungiSegno(segni, "imgMano", 0, m.imgMano);
    aggiungiSegno(segni, "imgGiocaL", 0, m.imgGiocaL);
    aggiungiSegno(segni, "imgGiocaU", 0, m.imgGiocaU);
    aggiungiSegno(segni, "imgGiocaR", 0, m.imgGiocaR);
    for (int lato = 0; lato < 2; ++lato) {
        const auto i = static_cast<std::size_t>(lato);
        aggiungiSegno(segni, "imgBurraco", lato, m.imgBurraco[i]);
        aggiungiSegno(segni, "imgPozzetto", lato, m.imgPozzetto[i]);
        aggiungiSegno(segni, "imgChiusura", lato, m.imgChiusura[i]);
    }
    for (std::size_t j = 1; j < m.imgBurracoGioco.size(); ++j)
        aggiungiSegno(segni, "imgBurracoGioco", static_cast<int>(j), m.imgBurracoGioco[j]);
    for (std::size_t j = 1; j < m.imgBurracoGiocoAvversario.size(); ++j)
        aggiungiSegno(
            segni, "imgBurracoGiocoAvversario", static_cast<int>(j), m.imgBurracoGiocoAvversario[j]);

    const std::pair<const char*, const Etichetta*> tutte[] = {
        {"Label1", &m.Label1},
        {"Label2", &m.Label2},
        {"Label3", &m.Label3},
        {"Label4", &m.Label4},
        {"lblSmazzata", &m.lblSmazzata},
        {"lblSmazzataOmbra", &m.lblSmazzataOmbra},
        {"lblDi", &m.lblDi},
        {"lblSmazzate", &m.lblSmazzate},
        {"lblSmazzateOmbra", &m.lblSmazzateOmbra},
        {"lblTurno", &m.lblTurno},
        {"lblFase", &m.lblFase},
        {"lblPunti", &m.lblPunti},
        {"lblScore", &m.lblScore},
        {"lblScoreOmbra", &m.lblScoreOmbra},
        {"lblScoreTavolo1", &m.lblScoreTavolo[0]},
        {"lblScoreTavolo2", &m.lblScoreTavolo[1]},
        {"lblTallone", &m.lblTallone},
        {"lblCarte", &m.lblCarte},
        {"lblCarteL", &m.lblCarteL},
        {"lblCarteU", &m.lblCarteU},
        {"lblCarteR", &m.lblCarteR},
        {"lblPosL", &m.lblPosL},
        {"lblPosU", &m.lblPosU},
        {"lblPosR", &m.lblPosR},
        {"lblPosizione", &m.lblPosizione},
        {"lblPosizioneL", &m.lblPosizioneL},
        {"lblPosizioneU", &m.lblPosizioneU},
        {"lblPosizioneR", &m.lblPosizioneR},
        {"lblTopTallone", &m.lblTopTallone},
        {"lblDumpTallone", &m.lblDumpTallone},
        {"lblAzione", &m.lblAzione},
    };
    auto etichette = nlohmann::json::array();
    for (const auto& [nome, e] : tutte)
        if (e->visibile)
            etichette.push_back(etichetta(nome, *e, copertura.testo(m, *e), lingua));

    auto righe = nlohmann::json::array();
    const std::size_t primaRiga = m.righeLog.size() - std::min(m.righeLog.size(), righeLogMostrate);
    for (std::size_t i = primaRiga; i < m.righeLog.size(); ++i)
        righe.push_back({{"text", TestoDelTavolo(m.righeLog[i].testo, m.righeLog[i].forma, lingua)},
            {"icon", m.righeLog[i].icona}});

    const Aree& a = m.aree;
    return {
        {"title", Cp1252ToUtf8(m.titolo)},
        {"areas",
            {{"imgAreaGioco", rettangolo(a.imgAreaGioco)},
                {"imgAreaGiocoAvversario", rettangolo(a.imgAreaGiocoAvversario)},
                {"imgAreaTallone", rettangolo(a.imgAreaTallone)},
                {"imgAreaScarti", rettangolo(a.imgAreaScarti)},
                {"imgAreaCarte", rettangolo(a.imgAreaCarte)}}},
        {"cards", carte},
        {"markers", segni},
        {"labels", etichette},
        {"frame",
            {{"box", rettangolo(m.shPosizione)}, {"background", m.shPosizioneSfondo},
                {"border", m.shPosizioneBordo}}},
        {"stock_bar",
            {{"box", rettangolo(m.pbTallone.posto)}, {"value", m.pbTallone.valore},
                {"visible", m.pbTallone.visibile}, {"color", m.pbTallone.barra},
                {"background", m.pbTallone.sfondo},
                {"tooltip",
                    std::string(
                        Traduci(lingua, contestoFinestraTavolo, Cp1252ToUtf8(m.pbTallone.suggerimento)))}}},
        {"move_grid", {{"box", rettangolo(m.MSFGLog)}, {"rows", righe}, {"total", m.righeLog.size()}}},
    };
}

nlohmann::json TavoloDellaSessione(const Sessione& sessione, bool comeLaVide, Lingua lingua)
{
    const StatoGioco& stato = sessione.stato();
    const ModelloTavolo& modello = sessione.modello();
    nlohmann::json tavolo
        = TavoloJson(modello, comeLaVide ? Copertura::DallaSedia(stato, modello) : Copertura(), lingua);
    tavolo["move"] = sessione.MossaCorrente();
    tavolo["hand"] = stato.ManoCorrente;
    tavolo["viewer_seat"] = stato.PosizioneMia;
    tavolo["as_seen"] = comeLaVide;
    tavolo["language"] = CodiceLingua(lingua);
    return tavolo;
}

} // namespace zarvo

/*
 * Flattens a ModelloTavolo into the JSON the page draws from: card sprites, markers, labels, the
 * last log lines and fixed shapes. A Copertura stands between the model and the output. For each
 * card it decides which figure goes out, and for each label which text goes out, so hidden cards
 * and texts are replaced without changing the model. Invisible sprites, sprites without a figure
 * and invisible labels are left out.
 */
#include "TavoloJson.h"

#include "base/Cp1252.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <utility>

namespace zarvo {

namespace {

// The move grid shows the end of the hand's lines; the page needs no more.
constexpr std::size_t righeLogMostrate = 40;

nlohmann::json rettangolo(const Rettangolo& r)
{
    // Always these four numbers in this order, which every posto and area below uses.
    return {r.left, r.top, r.width, r.height};
}

const char* nomeFigura(Figura::Elenco elenco)
{
    // Nessuna, and any value outside the listed ones, falls through to "nessuna".
    switch (elenco) {
    case Figura::Elenco::Faccia:
        return "faccia";
    case Figura::Elenco::Dorso:
        return "dorso";
    case Figura::Elenco::Varie:
        return "varie";
    case Figura::Elenco::TurnoGiocatore:
        return "turno";
    case Figura::Elenco::Burraco:
        return "burraco";
    case Figura::Elenco::Pozzetto:
        return "pozzetto";
    case Figura::Elenco::Chiusura:
        return "chiusura";
    case Figura::Elenco::Nessuna:
        break;
    }
    return "nessuna";
}

void aggiungiSprite(
    nlohmann::json& elenco, const char* nome, int numero, const Sprite& sprite, const Figura& figura)
{
    // A card the covering turns into no figure is skipped like an invisible one.
    if (!sprite.visibile || figura.elenco == Figura::Elenco::Nessuna)
        return;
    // The figure is a separate argument so a covered card can go out with a back instead of its
    // own face. numero tells apart sprites that share a name.
    elenco.push_back({{"nome", nome}, {"numero", numero}, {"figura", nomeFigura(figura.elenco)},
        {"indice", figura.indice}, {"posto", rettangolo(sprite.posto)}, {"livello", sprite.livello}});
}

void aggiungiSprite(nlohmann::json& elenco, const char* nome, int numero, const Sprite& sprite)
{
    aggiungiSprite(elenco, nome, numero, sprite, sprite.figura);
}

const char* nomeAllineamento(Allineamento allineamento)
{
    switch (allineamento) {
    case Allineamento::Centro:
        return "centro";
    case Allineamento::Destra:
        return "destra";
    case Allineamento::Sinistra:
        break;
    }
    // Sinistra and any unlisted value both come out as "sinistra".
    return "sinistra";
}

nlohmann::json etichetta(const char* nome, const Etichetta& e, const std::string& testo)
{
    // The text is passed apart from e, so the covering's text is sent rather than the label's own;
    // testoIniziale goes out as the label holds it. sfondo is null when the label is transparent.
    return {
        {"nome", nome},
        {"testo", Cp1252ToUtf8(testo)},
        {"posto", rettangolo(e.posto)},
        {"autoDimensione", e.autoDimensione},
        {"testoIniziale", Cp1252ToUtf8(e.testoIniziale)},
        {"aCapo", e.aCapo},
        {"famiglia", e.carattere.famiglia},
        {"punti", e.carattere.punti},
        {"grassetto", e.carattere.grassetto},
        {"allineamento", nomeAllineamento(e.allineamento)},
        {"colore", e.colore},
        {"sfondo", e.trasparente ? nlohmann::json(nullptr) : nlohmann::json(e.sfondo)},
        {"bordo", e.bordo},
        {"livello", e.livello},
    };
}

} // namespace

nlohmann::json TavoloJson(const ModelloTavolo& m, const Copertura& copertura)
{
    auto carte = nlohmann::json::array();
    // Cards are numbered from 1, so slot 0 of imgC is not read; k is the number the page receives.
    for (int k = 1; k <= ModelloTavolo::numeroCarte; ++k) {
        const Sprite& sprite = m.imgC[static_cast<std::size_t>(k)];
        aggiungiSprite(carte, "carta", k, sprite, copertura.figura(k, sprite.figura));
    }

    auto segni = nlohmann::json::array();
    aggiungiSprite(segni, "imgMano", 0, m.imgMano);
    aggiungiSprite(segni, "imgGiocaL", 0, m.imgGiocaL);
    aggiungiSprite(segni, "imgGiocaU", 0, m.imgGiocaU);
    aggiungiSprite(segni, "imgGiocaR", 0, m.imgGiocaR);
    // The side index, 0 or 1, is sent as numero to tell the two sides' markers apart.
    for (int lato = 0; lato < 2; ++lato) {
        const auto i = static_cast<std::size_t>(lato);
        aggiungiSprite(segni, "imgBurraco", lato, m.imgBurraco[i]);
        aggiungiSprite(segni, "imgPozzetto", lato, m.imgPozzetto[i]);
        aggiungiSprite(segni, "imgChiusura", lato, m.imgChiusura[i]);
    }
    // Starts at 1, skipping slot 0, as the cards do.
    for (std::size_t j = 1; j < m.imgBurracoGioco.size(); ++j)
        aggiungiSprite(segni, "imgBurracoGioco", static_cast<int>(j), m.imgBurracoGioco[j]);
    for (std::size_t j = 1; j < m.imgBurracoGiocoAvversario.size(); ++j)
        aggiungiSprite(
            segni, "imgBurracoGiocoAvversario", static_cast<int>(j), m.imgBurracoGiocoAvversario[j]);

    // Each label is paired with the name the page uses. The two entries of lblScoreTavolo go out
    // numbered 1 and 2.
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
            etichette.push_back(etichetta(nome, *e, copertura.testo(m, *e)));

    auto righe = nlohmann::json::array();
    const std::size_t primaRiga = m.righeLog.size() - std::min(m.righeLog.size(), righeLogMostrate);
    for (std::size_t i = primaRiga; i < m.righeLog.size(); ++i)
        righe.push_back({{"testo", Cp1252ToUtf8(m.righeLog[i].testo)}, {"icona", m.righeLog[i].icona}});

    const Aree& a = m.aree;
    // aree is a plain array in fixed order: imgAreaGioco, imgAreaGiocoAvversario, imgAreaTallone,
    // imgAreaScarti, imgAreaCarte. In log, "totale" is the full line count, not the number of
    // lines sent.
    return {
        {"titolo", Cp1252ToUtf8(m.titolo)},
        {"aree",
            {rettangolo(a.imgAreaGioco), rettangolo(a.imgAreaGiocoAvversario), rettangolo(a.imgAreaTallone),
                rettangolo(a.imgAreaScarti), rettangolo(a.imgAreaCarte)}},
        {"carte", carte},
        {"segni", segni},
        {"etichette", etichette},
        {"riquadro",
            {{"posto", rettangolo(m.shPosizione)}, {"sfondo", m.shPosizioneSfondo},
                {"bordo", m.shPosizioneBordo}}},
        {"barraTallone",
            {{"posto", rettangolo(m.pbTallone.posto)}, {"valore", m.pbTallone.valore},
                {"visibile", m.pbTallone.visibile}, {"colore", m.pbTallone.barra},
                {"sfondo", m.pbTallone.sfondo}}},
        {"log", {{"posto", rettangolo(m.MSFGLog)}, {"righe", righe}, {"totale", m.righeLog.size()}}},
    };
}

} // namespace zarvo

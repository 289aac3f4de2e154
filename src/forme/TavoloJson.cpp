/*
 * Describes the table model as JSON for drawing it elsewhere. Each element carries its box as
 * [left, top, width, height] and, where it has them, a stacking level and a key. Cards, markers
 * and labels are taken only when visible. The Copertura picks each card's picture and each label's
 * text, so the same model can be shown covered or open. Texts are rendered in the requested
 * language through TestoDelTavolo or Traduci. TavoloDellaSessione feeds TavoloJson from a Sessione
 * and adds where the replay stands.
 */
#include "TavoloJson.h"

#include "base/Arrotonda.h"
#include "base/Cp1252.h"
#include "base/Traduzione.h"
#include "engine/Sessione.h"
#include "view/ElementiMazzo.h"
#include "view/Pittura.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <utility>

namespace zarvo {

namespace {

// The end of the hand's lines the data keeps.
constexpr std::size_t righeLogTenute = 40;

// The tooltip's context in the catalogue: the table window's.
constexpr const char* contestoFinestraTavolo = "zarvo::FinestraTavolo";

// The array form is positional: readers take left, top, width and height by index.
nlohmann::json rettangolo(const Rettangolo& r)
{
    return {r.left, r.top, r.width, r.height};
}

nlohmann::json carattere(const Carattere& c)
{
    return {{"family", c.famiglia}, {"points", c.punti}, {"bold", c.grassetto}};
}

const char* nomeAllineamento(Allineamento allineamento)
{
    // Sinistra, and any value the switch does not name, falls through to "left".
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

nlohmann::json etichetta(const EtichettaDelTavolo& voce, const std::string& testo, Lingua lingua)
{
    // voce.etichetta is dereferenced without a check, so every entry must point at a label.
    // text_box is null for a label that sizes itself, and background is null for a transparent
    // one.
    const Etichetta& e = *voce.etichetta;
    return {
        {"name", voce.nome},
        {"text", TestoDelTavolo(testo, e.forma, lingua)},
        {"initial_text", TestoDelTavolo(e.testoIniziale, e.forma, lingua)},
        {"box", rettangolo(e.posto)},
        {"text_box", e.autoDimensione ? nlohmann::json(nullptr) : rettangolo(RiquadroDelTesto(e))},
        {"auto_size", e.autoDimensione},
        {"wrap", e.aCapo},
        {"font", carattere(e.carattere)},
        {"align", nomeAllineamento(e.allineamento)},
        {"color", e.colore},
        {"background", e.trasparente ? nlohmann::json(nullptr) : nlohmann::json(e.sfondo)},
        {"border", e.bordo},
        {"border_color", coloreBordoEtichetta},
        {"level", e.livello},
        {"key", voce.chiave},
    };
}

nlohmann::json pulsante(const char* nome, const Pulsante& p, std::string_view faccia)
{
    return {{"name", nome}, {"box", rettangolo(p.posto)}, {"visible", p.visibile}, {"background", p.sfondo},
        {"border", coloreBordoPulsante}, {"element", faccia}};
}

nlohmann::json rigaLog(const RigaLog& riga, Lingua lingua)
{
    return {{"text", TestoDelTavolo(riga.testo, riga.forma, lingua)}, {"icon", riga.icona},
        {"element", ElementoIconaLog(riga.icona)}};
}

} // namespace

nlohmann::json TavoloJson(const ModelloTavolo& m, const Copertura& copertura, Lingua lingua)
{
    auto carte = nlohmann::json::array();
    // imgC is indexed directly by card number, 1..numeroCarte. A card that is hidden or has no
    // picture is left out. The key is primaCarta + k, so card 3 gets primaCarta + 3.
    for (int k = 1; k <= ModelloTavolo::numeroCarte; ++k) {
        const Sprite& sprite = m.imgC[static_cast<std::size_t>(k)];
        if (!sprite.visibile || sprite.figura.elenco == Figura::Elenco::Nessuna)
            continue;
        // The cover may swap the sprite's picture, for a back for instance; the element name and
        // index are taken from the swapped picture.
        const Figura figura = copertura.figura(k, sprite.figura);
        carte.push_back({{"card", k}, {"picture", NomeElencoFigura(figura.elenco)}, {"index", figura.indice},
            {"element", ElementoFigura(figura)}, {"box", rettangolo(sprite.posto)}, {"level", sprite.livello},
            {"key", chiaviTavolo::primaCarta + k}});
    }

    auto segni = nlohmann::json::array();
    for (const FiguraDelTavolo& f : FigureDelTavolo(m)) {
        const Sprite& sprite = *f.sprite;
        // Markers skip the cover, so their picture is always the sprite's own.
        if (sprite.visibile && sprite.figura.elenco != Figura::Elenco::Nessuna)
            segni.push_back(
                {{"name", f.nome}, {"number", f.numero}, {"picture", NomeElencoFigura(sprite.figura.elenco)},
                    {"index", sprite.figura.indice}, {"element", ElementoSegno(sprite.figura)},
                    {"box", rettangolo(sprite.posto)}, {"level", sprite.livello}, {"key", f.chiave}});
    }

    auto etichette = nlohmann::json::array();
    for (const EtichettaDelTavolo& voce : EtichetteDelTavolo(m))
        if (voce.etichetta->visibile)
            etichette.push_back(etichetta(voce, copertura.testo(m, *voce.etichetta), lingua));

    auto righe = nlohmann::json::array();
    // min keeps the unsigned subtraction from wrapping. With 100 lines the first one kept is 60;
    // with 25 lines it is 0, and all of them are kept.
    const std::size_t primaRiga = m.righeLog.size() - std::min(m.righeLog.size(), righeLogTenute);
    for (std::size_t i = primaRiga; i < m.righeLog.size(); ++i)
        righe.push_back(rigaLog(m.righeLog[i], lingua));
    auto mostrate = nlohmann::json::array();
    const std::size_t inCima = PrimaRigaLog(m);
    // The shown rows are as many as the grid's rounded height leaves room for, starting from
    // PrimaRigaLog. Both functions must keep inCima + quante within righeLog, since the loop
    // indexes it unchecked.
    const std::size_t quante = RigheLogMostrate(m, inCima, arrotonda(m.MSFGLog.height));
    for (std::size_t i = inCima; i < inCima + quante; ++i)
        mostrate.push_back(rigaLog(m.righeLog[i], lingua));
    const std::array<int, 2> colonne = ColonneLog(m);

    const Aree& a = m.aree;
    // The stock bar's filled height is computed from its value and its rounded box height. Its
    // tooltip is converted to UTF-8 before the lookup in the table window's context, so the
    // catalogue is keyed by the UTF-8 text.
    return {
        {"title", Cp1252ToUtf8(m.titolo)},
        {"size", {larghezzaTavolo, altezzaTavolo}},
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
                {"border", m.shPosizioneBordo}, {"pen", spessoreCornice}, {"radius", raggioCornice},
                {"level", 0}, {"key", chiaviTavolo::cornice}}},
        {"buttons",
            {pulsante("cmdSortAK", m.cmdSortAK, facciaOrdinaValore),
                pulsante("cmdSortCP", m.cmdSortCP, facciaOrdinaSeme),
                pulsante("cmdClean", m.cmdClean, facciaRidisegna)}},
        {"stock_bar",
            {{"box", rettangolo(m.pbTallone.posto)}, {"value", m.pbTallone.valore},
                {"filled", AltezzaPiena(m.pbTallone.valore, arrotonda(m.pbTallone.posto.height))},
                {"visible", m.pbTallone.visibile}, {"color", m.pbTallone.barra},
                {"background", m.pbTallone.sfondo},
                {"tooltip",
                    std::string(
                        Traduci(lingua, contestoFinestraTavolo, Cp1252ToUtf8(m.pbTallone.suggerimento)))}}},
        {"move_grid",
            {{"box", rettangolo(m.MSFGLog)}, {"rows", righe}, {"total", m.righeLog.size()},
                {"shown_rows", mostrate}, {"columns", colonne}, {"row_height", grigliaLog::altezzaRiga},
                {"text_margin", grigliaLog::margineTesto}, {"font", carattere(grigliaLog::carattere)},
                {"background", grigliaLog::sfondo}, {"color", grigliaLog::colore}}},
    };
}

nlohmann::json TavoloDellaSessione(const Sessione& sessione, bool comeLaVide, Lingua lingua)
{
    const StatoGioco& stato = sessione.stato();
    const ModelloTavolo& modello = sessione.modello();
    nlohmann::json tavolo
        = TavoloJson(modello, comeLaVide ? Copertura::DallaSedia(stato, modello) : Copertura(), lingua);
    // These members are added to TavoloJson's object. move comes from the session, while the hand
    // and the seat come from its state.
    tavolo["move"] = sessione.MossaCorrente();
    tavolo["hand"] = stato.ManoCorrente;
    tavolo["viewer_seat"] = stato.PosizioneMia;
    tavolo["as_seen"] = comeLaVide;
    tavolo["language"] = CodiceLingua(lingua);
    return tavolo;
}

} // namespace zarvo

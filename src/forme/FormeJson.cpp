/*
 * Turns a game's header, a replay's outcome, the statistics and the review marks into JSON. Texts
 * taken from game data, such as player names, report texts, reasons of unreadable files and mark
 * lines, pass through Cp1252ToUtf8. ReplayJson and StatisticheJson are put together from the other
 * public builders, so each set of keys is written in one place. The review forms use ordered_json,
 * which keeps keys in the order written; the others use nlohmann::json, whose objects come out
 * with their keys sorted.
 */
#include "FormeJson.h"

#include "base/Cp1252.h"
#include "engine/Riproduzione.h"
#include "forme/PosizioneJson.h"
#include "log/Partita.h"
#include "review/TestiRilievi.h"
#include "scoring/VociPunteggio.h"
#include "stats/ColonneFigure.h"

#include <ctime>
#include <utility>

namespace zarvo {

namespace {

// Accepts any range of std::string, such as a list or a set of names; each becomes a UTF-8 JSON
// string, in the range's own order.
template<typename Nomi> nlohmann::json nomi(const Nomi& elenco)
{
    auto json = nlohmann::json::array();
    for (const std::string& nome : elenco)
        json.push_back(Cp1252ToUtf8(nome));
    return json;
}

// An absent number becomes JSON null instead of being left out, so the key is always present.
nlohmann::json numeroONull(const std::optional<std::int32_t>& numero)
{
    return numero ? nlohmann::json(*numero) : nlohmann::json(nullptr);
}

// The figures as numbers parsed from the very texts the table and the CSV
// show, so that the three forms agree to the hundredth.
nlohmann::json figureJson(const FigureGiocatore& figure)
{
    nlohmann::json json = {
        {"name", Cp1252ToUtf8(figure.nome)},
        {"players", nomi(figure.giocatori)},
    };
    // One member per column, named by its key. nlohmann::json::parse throws on text that is not
    // valid JSON, so every column's valore must yield a JSON literal.
    for (const ColonnaFigure& c : ColonneFigure())
        json[c.chiave] = nlohmann::json::parse(c.valore(figure));
    return json;
}

} // namespace

std::string DataPartita(std::time_t data)
{
    std::tm ora {};
    // localtime_r fills a local copy instead of the shared static buffer that localtime returns;
    // the format's 16 characters plus the terminator fit well within 32.
    localtime_r(&data, &ora);
    char testo[32];
    std::strftime(testo, sizeof testo, "%Y-%m-%d %H:%M", &ora);
    return testo;
}

nlohmann::json IntestazioneJson(const Partita& partita, std::int32_t viewerSeat)
{
    return {
        {"players", nomi(partita.NomiGiocatori)},
        {"num_players", partita.NumGiocatori},
        {"durata", partita.Durata},
        {"num_moves", partita.NumMosse()},
        {"viewer_seat", viewerSeat},
    };
}

nlohmann::json PunteggioSquadraJson(const PunteggioSquadra& punteggio)
{
    nlohmann::json oggetto;
    // voce.campo is a pointer to a PunteggioSquadra member, so an item added to VociPunteggio adds
    // its key here. The object lists its keys alphabetically, not in the order of the items.
    for (const VocePunteggio& voce : VociPunteggio())
        oggetto[voce.nome] = punteggio.*voce.campo;
    return oggetto;
}

nlohmann::json SegnalazioniJson(const std::vector<Segnalazione>& segnalazioni)
{
    auto errori = nlohmann::json::array();
    for (const Segnalazione& segnalazione : segnalazioni) {
        errori.push_back({
            {"position", segnalazione.posizione},
            {"number", segnalazione.numero},
            {"description", Cp1252ToUtf8(segnalazione.descrizione)},
            {"parameter", Cp1252ToUtf8(segnalazione.parametro)},
        });
    }
    return errori;
}

nlohmann::json ReplayJson(const Partita& partita, const StatoGioco& stato, const EsitoReplay& esito,
    const std::vector<Segnalazione>& segnalazioni)
{
    // The header's viewer_seat is the seat the replay started from, esito.posizioneIniziale.
    nlohmann::json documento = IntestazioneJson(partita, esito.posizioneIniziale);
    auto mani = nlohmann::json::array();
    // Only the hands in esito.fini get an entry; index 0 of each hand's punteggio is written as
    // noi, index 1 as loro.
    for (const FineManoRegistrata& fine : esito.fini) {
        mani.push_back({
            {"hand", fine.mano},
            {"table", Fotografia(fine.tavolo)},
            {"noi", PunteggioSquadraJson(fine.punteggio[0])},
            {"loro", PunteggioSquadraJson(fine.punteggio[1])},
            {"TotaleNoi", fine.totaleNoi},
            {"TotaleLoro", fine.totaleLoro},
        });
    }
    documento["hands"] = mani;
    // Victory points are read from the state only when the last hand ended; otherwise the key
    // holds null.
    documento["victory_points"] = esito.ultimaManoFinita
        ? nlohmann::json {{"noi", stato.VictoryPointNoi}, {"loro", stato.VictoryPointLoro}}
        : nlohmann::json(nullptr);
    documento["errors"] = SegnalazioniJson(segnalazioni);
    documento["suspended"] = esito.sospeso;
    return documento;
}

nlohmann::json PartitaJson(const RiassuntoPartita& partita)
{
    auto lati = nlohmann::json::array();
    for (const LatoPartita& lato : partita.lati) {
        lati.push_back({
            {"players", nomi(lato.giocatori)},
            {"total", lato.totale},
            {"victory_points", numeroONull(lato.victoryPoint)},
        });
    }
    // The winner index is shifted by one when written, so a returned 0 appears as 1; no winner
    // gives null.
    const auto vincitore = partita.vincitore();
    return {
        {"file", partita.file},
        {"date", DataPartita(partita.data)},
        {"players", nomi(partita.giocatori)},
        {"hands", partita.mani()},
        {"sides", lati},
        {"winner", vincitore ? nlohmann::json(*vincitore + 1) : nlohmann::json(nullptr)},
        {"errors", partita.errori},
    };
}

nlohmann::json NonLettiJson(const std::vector<FileNonLetto>& nonLetti)
{
    auto elenco = nlohmann::json::array();
    for (const FileNonLetto& file : nonLetti)
        elenco.push_back({{"file", file.file}, {"error", Cp1252ToUtf8(file.errore)}});
    return elenco;
}

nlohmann::json SerieVictoryPointJson(
    const std::vector<RiassuntoPartita>& partite, const std::string& giocatore)
{
    auto serie = nlohmann::json::array();
    // Each point becomes a two-element array with the player's side first.
    for (const PuntoSerie& punto : SerieVictoryPoint(partite, giocatore))
        serie.push_back({punto.suoi, punto.avversari});
    return serie;
}

nlohmann::json StatisticheJson(const std::vector<RiassuntoPartita>& partite,
    const std::vector<FileNonLetto>& nonLetti, const Figure& figure)
{
    auto elencoPartite = nlohmann::json::array();
    for (const RiassuntoPartita& partita : partite)
        elencoPartite.push_back(PartitaJson(partita));
    auto giocatori = nlohmann::json::array();
    // Only single players get vp_series; partnerships carry their figures alone.
    for (const FigureGiocatore& giocatore : figure.giocatori) {
        nlohmann::json json = figureJson(giocatore);
        json["vp_series"] = SerieVictoryPointJson(partite, giocatore.nome);
        giocatori.push_back(std::move(json));
    }
    auto coppie = nlohmann::json::array();
    for (const FigureGiocatore& coppia : figure.coppie)
        coppie.push_back(figureJson(coppia));
    return {
        {"games", elencoPartite},
        {"players", giocatori},
        {"partnerships", coppie},
        {"unreadable", NonLettiJson(nonLetti)},
    };
}

nlohmann::ordered_json RilievoJson(const Rilievo& rilievo, std::optional<Lingua> testi)
{
    using nlohmann::ordered_json;
    // ordered_json keeps these keys in the order listed. card and card_text are both null when the
    // mark has no card, and points is null when it has none.
    ordered_json json = {
        {"move", rilievo.mossa},
        {"hand", rilievo.mano},
        {"player", Cp1252ToUtf8(rilievo.giocatore)},
        {"kind", NomeJsonRilievo(rilievo.tipo)},
        {"card", rilievo.carta ? ordered_json(*rilievo.carta) : ordered_json(nullptr)},
        {"card_text", rilievo.carta ? ordered_json(CartaInLista(*rilievo.carta)) : ordered_json(nullptr)},
        {"cards", rilievo.carte},
        {"points", rilievo.punti ? ordered_json(*rilievo.punti) : ordered_json(nullptr)},
    };
    // label and text appear only when a language is asked for, so the output without one carries
    // no translated text.
    if (testi) {
        json["label"] = Cp1252ToUtf8(EtichettaRilievo(rilievo.tipo, *testi));
        json["text"] = Cp1252ToUtf8(TestoRilievo(rilievo, *testi));
    }
    return json;
}

nlohmann::ordered_json RevisioneJson(const Revisione& revisione, std::optional<Lingua> testi)
{
    auto rilievi = nlohmann::ordered_json::array();
    for (const Rilievo& rilievo : revisione.rilievi)
        rilievi.push_back(RilievoJson(rilievo, testi));
    auto giocatori = nlohmann::ordered_json::array();
    for (const ConteggioGiocatore& giocatore : revisione.Conteggi()) {
        nlohmann::ordered_json oggetto {{"name", Cp1252ToUtf8(giocatore.nome)}};
        // AggiungiConteggio is a template, so it fills an ordered_json object here just as well.
        AggiungiConteggio(oggetto, giocatore.conteggio);
        giocatori.push_back(std::move(oggetto));
    }
    return {{"marks", std::move(rilievi)}, {"players", std::move(giocatori)}};
}

} // namespace zarvo

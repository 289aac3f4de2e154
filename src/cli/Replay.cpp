#include "Replay.h"

#include "base/Cp1252.h"
#include "engine/AmbienteSenzaFinestre.h"
#include "engine/Riproduzione.h"
#include "log/Partita.h"
#include "stats/PosizioneJson.h"

#include <array>
#include <cstdio>
#include <utility>

namespace zarvo {

namespace {

// The score items in the order the score window lists them: the JSON name,
// the window's caption, the field.
struct Voce
{
    const char* nome;
    const char* didascalia;
    std::int32_t PunteggioSquadra::*campo;
};

constexpr std::array<Voce, 7> voci = {{
    {"CarteScese", "Carte scese", &PunteggioSquadra::CarteScese},
    {"BurrachiPuliti", "Burrachi puliti", &PunteggioSquadra::BurrachiPuliti},
    {"BurrachiSporchi", "Burrachi sporchi", &PunteggioSquadra::BurrachiSporchi},
    {"Chiusura", "Chiusura", &PunteggioSquadra::Chiusura},
    {"PozzettoNonPreso", "Pozzetto non preso", &PunteggioSquadra::PozzettoNonPreso},
    {"CarteRimaste", "Carte rimaste in mano", &PunteggioSquadra::CarteRimaste},
    {"TotaleMano", "Totale Mano", &PunteggioSquadra::TotaleMano},
}};

nlohmann::json punteggio(const PunteggioSquadra& squadra)
{
    nlohmann::json oggetto;
    for (const Voce& voce : voci)
        oggetto[voce.nome] = squadra.*voce.campo;
    return oggetto;
}

} // namespace

nlohmann::json ComeJson(const Partita& partita, const StatoGioco& stato, const EsitoReplay& esito,
    const AmbienteSenzaFinestre& esterno)
{
    nlohmann::json documento;
    auto giocatori = nlohmann::json::array();
    for (const std::string& nome : partita.NomiGiocatori)
        giocatori.push_back(Cp1252ToUtf8(nome));
    documento["players"] = giocatori;
    documento["num_players"] = partita.NumGiocatori;
    documento["durata"] = partita.Durata;
    documento["num_moves"] = partita.NumMosse();
    documento["viewer_seat"] = esito.posizioneIniziale;

    auto mani = nlohmann::json::array();
    for (const FineManoRegistrata& fine : esito.fini) {
        mani.push_back({
            {"hand", fine.mano},
            {"table", Fotografia(fine.tavolo)},
            {"noi", punteggio(fine.punteggio[0])},
            {"loro", punteggio(fine.punteggio[1])},
            {"TotaleNoi", fine.totaleNoi},
            {"TotaleLoro", fine.totaleLoro},
        });
    }
    documento["hands"] = mani;
    documento["victory_points"] = esito.ultimaManoFinita
        ? nlohmann::json {{"noi", stato.VictoryPointNoi}, {"loro", stato.VictoryPointLoro}}
        : nlohmann::json(nullptr);

    auto errori = nlohmann::json::array();
    for (const Segnalazione& segnalazione : esterno.report().segnalazioni()) {
        errori.push_back({
            {"position", segnalazione.posizione},
            {"number", segnalazione.numero},
            {"description", Cp1252ToUtf8(segnalazione.descrizione)},
            {"parameter", Cp1252ToUtf8(segnalazione.parametro)},
        });
    }
    documento["errors"] = errori;
    documento["suspended"] = esito.sospeso;
    return documento;
}

std::string ComeTabella(const Partita& partita, const StatoGioco& stato, const EsitoReplay& esito)
{
    std::string testo;
    char riga[128];
    for (const FineManoRegistrata& fine : esito.fini) {
        std::snprintf(riga, sizeof riga, "Mano %d di %d\n%-24s %10s %10s\n", fine.mano, partita.Durata, "",
            "Gioco", "Avversari");
        testo += riga;
        for (const Voce& voce : voci) {
            // The penalties are shown as the points they take away, as the score window does.
            const bool penalita = voce.campo == &PunteggioSquadra::PozzettoNonPreso
                || voce.campo == &PunteggioSquadra::CarteRimaste;
            const int segno = penalita ? -1 : 1;
            std::snprintf(riga, sizeof riga, "%-24s %10d %10d\n", voce.didascalia,
                segno * (fine.punteggio[0].*voce.campo), segno * (fine.punteggio[1].*voce.campo));
            testo += riga;
        }
        std::snprintf(
            riga, sizeof riga, "%-24s %10d %10d\n\n", "Totale Partita", fine.totaleNoi, fine.totaleLoro);
        testo += riga;
    }
    if (esito.ultimaManoFinita) {
        std::snprintf(riga, sizeof riga, "%-24s %10d %10d\n", "Victory Point", stato.VictoryPointNoi,
            stato.VictoryPointLoro);
        testo += riga;
    }
    if (esito.sospeso)
        testo += "Rilevata una sospensione del gioco.\n";
    return testo;
}

std::string PosizioneInTabella(const Partita& partita, std::int32_t mossa, const StatoGioco& stato)
{
    char riga[128];
    std::snprintf(riga, sizeof riga, "Mano %d di %d \x97 Mossa %d di %d\n%-24s %10s %10s\n",
        stato.ManoCorrente, partita.Durata, mossa, partita.NumMosse(), "", "Gioco", "Avversari");
    std::string testo = riga;
    std::snprintf(
        riga, sizeof riga, "%-24s %10d %10d\n", "Totale Partita", stato.TotaleNoi, stato.TotaleLoro);
    return testo + riga;
}

} // namespace zarvo

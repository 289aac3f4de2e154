/*
 * Turns one opened game into the JSON texts the page's worker asks for. apri builds a candidate
 * Sessione from the uploaded bytes and swaps it in, with its file, user and observed table, only
 * once it opened as a game with moves. Until then every other method answers the text null. vai,
 * avanti and ruota drive the session and answer through tavolo(), which adds the common move and
 * hand fields. Reports are read from the shared AmbienteWeb report by noting its size before an
 * action and sending only the entries added after it.
 */
#include "PartitaWeb.h"

#include "FilePagina.h"
#include "base/Cp1252.h"
#include "forme/FormeJson.h"
#include "forme/PosizioneJson.h"
#include "forme/TavoloJson.h"
#include "log/Apertura.h"
#include "review/Revisore.h"
#include "stats/RiepilogoMani.h"

#include <algorithm>
#include <array>
#include <limits>
#include <utility>

namespace zarvo {

namespace {

// The reports go to the page under the program's own name: the page has no executable.
constexpr std::string_view nomeProgramma = "Zarvo";

// Starts at index da, so a caller that noted the report count before acting sends only the reports
// added since; a da at or past the end gives an empty array.
nlohmann::json testiSegnalazioni(const std::vector<Segnalazione>& segnalazioni, std::size_t da = 0)
{
    auto testi = nlohmann::json::array();
    for (std::size_t i = da; i < segnalazioni.size(); ++i)
        testi.push_back(Cp1252ToUtf8(TestoSegnalazione(nomeProgramma, segnalazioni[i])));
    return testi;
}

nlohmann::json colonnaJson(const ColonnaRiepilogo& colonna)
{
    // Reads the same member from both sides' scores, giving a two-element array for each row.
    const auto voce = [&](std::int32_t PunteggioSquadra::*campo) {
        return nlohmann::json {colonna.punteggio[0].*campo, colonna.punteggio[1].*campo};
    };
    return {
        {"mano", colonna.mano},
        {"CarteScese", voce(&PunteggioSquadra::CarteScese)},
        {"BurrachiPuliti", voce(&PunteggioSquadra::BurrachiPuliti)},
        {"BurrachiSporchi", voce(&PunteggioSquadra::BurrachiSporchi)},
        {"Chiusura", voce(&PunteggioSquadra::Chiusura)},
        {"PozzettoNonPreso", voce(&PunteggioSquadra::PozzettoNonPreso)},
        {"CarteRimaste", voce(&PunteggioSquadra::CarteRimaste)},
        {"TotaleMano", voce(&PunteggioSquadra::TotaleMano)},
        {"TotalePartita", {colonna.totale[0], colonna.totale[1]}},
    };
}

// The names of each side, the viewer's side first, as the score window heads its columns.
nlohmann::json giocatoriDaiLati(const Partita& partita, const StatoGioco& stato)
{
    std::array<nlohmann::json, 2> lati = {nlohmann::json::array(), nlohmann::json::array()};
    // Names past max(NumGiocatori, 2) are left out, so a game recorded with fewer than two players
    // still lists two seats.
    for (int seggio = 1; seggio <= partita.NomiGiocatori.conta(); ++seggio)
        if (seggio <= std::max(partita.NumGiocatori, 2))
            lati[LatoDelSeggio(seggio)].push_back(Cp1252ToUtf8(partita.NomiGiocatori(seggio)));
    const std::size_t noi = LatoDelSeggio(stato.PosizioneMia);
    // 1 - noi is the other side, so the pair comes out with the viewer's side first whichever side
    // the viewer sits on.
    return nlohmann::json::array({lati[noi], lati[1 - noi]});
}

} // namespace

PartitaWeb::PartitaWeb() = default;

std::string PartitaWeb::apri(const std::string& contenuto, const std::string& nome, const std::string& utente,
    bool comeLoVidi, const AvanzamentoAnalisi& avanzamento)
{
    // The game comes in a session of its own, as if the page had just been
    // opened; it takes the place of the one open only once it is a game to
    // show, so that a file that is not leaves the table where it was.
    FilePagina file(contenuto, nome);
    auto sessione = std::make_unique<Sessione>(m_esterno.ambiente());
    // Counted before opening, so the answer carries only the reports this opening added, whether
    // or not the game is accepted.
    const std::size_t prima = m_esterno.report().segnalazioni().size();
    const EsitoApertura esito = sessione->Apri(file.percorso(), avanzamento);
    // An accepted file with zero moves is still refused, which leaves the previous game in place.
    const bool aperta = esito == EsitoApertura::Accettato && sessione->partita().NumMosse() > 0;
    nlohmann::json risposta = {{"aperta", aperta}};
    if (aperta) {
        // Moving the file in deletes the previous game's folder. A refused file's folder is
        // removed when file goes out of scope at the end of apri.
        m_file = std::move(file);
        m_sessione = std::move(sessione);
        m_utente = Utf8ToCp1252(utente);
        // The cached marks belong to the previous file and are recomputed on the first request.
        m_rilievi.reset();
        m_sessione->Carica(m_utente);
        m_esterno.osserva(&m_sessione->stato(), &m_sessione->modello());
        // Whatever loading recorded is discarded, so no event from it reaches a later move.
        m_esterno.svuota();
        const Partita& partita = m_sessione->partita();
        auto giocatori = nlohmann::json::array();
        for (const std::string& giocatore : partita.NomiGiocatori)
            giocatori.push_back(Cp1252ToUtf8(giocatore));
        risposta["giocatori"] = giocatori;
        risposta["num_players"] = partita.NumGiocatori;
        risposta["durata"] = partita.Durata;
        risposta["num_moves"] = partita.NumMosse();
        risposta["viewer_seat"] = m_sessione->stato().PosizioneMia;
        risposta["inizi_mano"] = m_sessione->indice().iniziMano();
        // The table at the start comes with the opening: the page shows it at once.
        risposta["vista"] = tavolo(comeLoVidi, {{"fallite", 0}, {"segnalazioni", nlohmann::json::array()}});
    }
    const auto& segnalazioni = m_esterno.report().segnalazioni();
    risposta["segnalazioni"] = testiSegnalazioni(segnalazioni, prima);
    // After a successful open, sessione is empty and m_sessione is the new game. After a refusal,
    // sessione still holds the refused one, so the notice always describes the file just given.
    risposta["avviso"] = AvvisoJson(AvvisoDelFile(
        esito, sessione ? sessione->partita() : m_sessione->partita(), segnalazioni.size() > prima));
    return risposta.dump();
}

std::string PartitaWeb::eventi() const
{
    if (!m_sessione)
        return "null";
    auto righe = nlohmann::json::array();
    m_sessione->partita().lstEventi.perOgniTesto(
        [&](std::string_view riga) { righe.push_back(Cp1252ToUtf8(riga)); });
    return righe.dump();
}

std::string PartitaWeb::vai(std::int32_t n, bool comeLoVidi)
{
    if (!m_sessione)
        return "null";
    // The jump's failed-move count and reports come from its own result, not from the shared
    // report.
    const EsitoSalto esito = m_sessione->VaiAMossa(n);
    return tavolo(comeLoVidi,
        {{"fallite", esito.mosseFallite}, {"segnalazioni", testiSegnalazioni(esito.segnalazioni)}})
        .dump();
}

std::string PartitaWeb::avanti(bool comeLoVidi)
{
    if (!m_sessione)
        return "null";
    const std::size_t prima = m_esterno.report().segnalazioni().size();
    // Clears anything left from earlier calls, so the events returned belong only to this step.
    m_esterno.svuota();
    // At the last move nothing is taken, and the answer carries an empty event list.
    if (m_sessione->MossaCorrente() < m_sessione->partita().NumMosse())
        m_sessione->tavolo().Step();
    return tavolo(comeLoVidi,
        {{"eventi", m_esterno.prendiEventi()},
            {"segnalazioni", testiSegnalazioni(m_esterno.report().segnalazioni(), prima)}})
        .dump();
}

std::string PartitaWeb::ruota(bool comeLoVidi)
{
    if (!m_sessione)
        return "null";
    m_sessione->Antiorario();
    // Events recorded by the rotation are dropped; only the redrawn table is returned.
    m_esterno.svuota();
    return tavolo(comeLoVidi).dump();
}

std::string PartitaWeb::posizione() const
{
    if (!m_sessione)
        return "null";
    return Posizione(m_sessione->MossaCorrente(), m_sessione->stato()).dump();
}

std::string PartitaWeb::destinazioni() const
{
    if (!m_sessione)
        return "null";
    const IndiceMosse& indice = m_sessione->indice();
    const std::int32_t mossa = m_sessione->MossaCorrente();
    return nlohmann::json {
        {"turnoPrecedente", indice.TurnoPrecedente(mossa)},
        {"turnoSuccessivo", indice.TurnoSuccessivo(mossa)},
        {"manoPrecedente", indice.ManoPrecedente(mossa)},
        {"manoSuccessiva", indice.ManoSuccessiva(mossa)},
    }
        .dump();
}

std::string PartitaWeb::riepilogo() const
{
    if (!m_sessione)
        return "null";
    const RiepilogoMani mani(m_sessione->ManiFinite());
    const std::int32_t PosizioneMia = m_sessione->stato().PosizioneMia;
    auto colonne = nlohmann::json::array();
    // With no finished hand no columns are built. victory_points is null when there are none, and
    // ultima_mano is null when no hand has finished.
    if (!mani.vuoto())
        for (const ColonnaRiepilogo& colonna : mani.colonne(PosizioneMia))
            colonne.push_back(colonnaJson(colonna));
    const auto vp = mani.victoryPoint(PosizioneMia);
    const std::vector<ManoSegnata> finite = m_sessione->ManiFinite();
    return nlohmann::json {
        {"giocatori", giocatoriDaiLati(m_sessione->partita(), m_sessione->stato())},
        {"colonne", colonne},
        {"victory_points", vp ? nlohmann::json {(*vp)[0], (*vp)[1]} : nlohmann::json(nullptr)},
        {"ultima_mano",
            finite.empty() ? nlohmann::json(nullptr)
                           : PunteggioJson(finite.back(), PosizioneMia, m_sessione->partita().Durata)},
    }
        .dump();
}

std::string PartitaWeb::rilievi()
{
    if (!m_sessione)
        return "null";
    // Computed on the first call after an opening and then kept. A file the review cannot read
    // yields an empty Revisione rather than an error.
    if (!m_rilievi) {
        // Each mark with its label and line as the tooltips show them.
        m_rilievi
            = RevisioneJson(RivediFile(m_file.percorso(), m_utente).value_or(Revisione {}), Lingua::Italiano).dump();
    }
    return *m_rilievi;
}

nlohmann::json PartitaWeb::tavolo(bool comeLoVidi, nlohmann::json extra) const
{
    // Needs a loaded session; each public caller checks m_sessione first.
    const StatoGioco& stato = m_sessione->stato();
    const Partita& partita = m_sessione->partita();
    // These keys overwrite any the caller put in extra under the same names.
    extra["mossa"] = m_sessione->MossaCorrente();
    extra["mosse"] = partita.NumMosse();
    extra["mano"] = stato.ManoCorrente;
    extra["mani"] = partita.Durata;
    extra["viewer_seat"] = stato.PosizioneMia;
    extra["come_lo_vidi"] = comeLoVidi;
    // The page speaks Italian to the table until it binds its language.
    extra["tavolo"] = TavoloDellaSessione(*m_sessione, comeLoVidi, Lingua::Italiano);
    extra["mano_finita"] = m_sessione->indice().ManoFinita(m_sessione->MossaCorrente());
    return extra;
}

} // namespace zarvo

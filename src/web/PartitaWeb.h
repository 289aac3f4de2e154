#pragma once

#include "AmbienteWeb.h"
#include "FilePagina.h"
#include "engine/Sessione.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace zarvo {

// One game opened in the page, as the desktop's session holds it: every
// answer is a JSON text, every text in it UTF-8.
//
// "Come lo vidi" (as I saw it) is asked of every answer with a table, by
// the page's V key and its checkbox: the cards the viewer could not see
// then are the core's decision, applied where the table is turned into data
// (tavolo()), and each flight says whether it flies face down.
class PartitaWeb
{
public:
    PartitaWeb();

    // Opens a game from its bytes, seated at the user's chair as the desktop
    // seats it. {"aperta", "avviso" (what the user reads first, see
    // AvvisoJson), "segnalazioni" (the error reports as their seven lines),
    // and once it opened "giocatori", "num_players", "durata", "num_moves",
    // "viewer_seat", "inizi_mano", and "vista", the table at move 0 as vai()
    // gives it}. A file that does not open as a game with moves leaves the
    // game open before where it was.
    // avanzamento is told how much of the file the analysis has read.
    std::string apri(const std::string& contenuto, const std::string& nome, const std::string& utente,
        bool comeLoVidi, const AvanzamentoAnalisi& avanzamento = {});
    // The event list, one line a row.
    std::string eventi() const;
    // Goes to move n silently, as the desktop's jumps do; the table there.
    std::string vai(std::int32_t n, bool comeLoVidi);
    // Takes the next move as "Singola mossa" does; the table after it, with
    // the pauses, flights, pop-ups and score window the move asked for.
    std::string avanti(bool comeLoVidi);
    // Watches from the next chair counter-clockwise.
    std::string ruota(bool comeLoVidi);
    // The position of "zarvo-cli replay --to N --json" at the move shown.
    std::string posizione() const;
    // The move each navigation command goes to from the move shown.
    std::string destinazioni() const;
    // The match summary at the move shown: a column per finished hand and
    // one for the match, seen from the viewer's side, and the victory points.
    std::string riepilogo() const;
    // The marks worth a second look and each player's tally, found once.
    std::string rilievi();

private:
    nlohmann::json tavolo(bool comeLoVidi, nlohmann::json extra = nlohmann::json::object()) const;

    AmbienteWeb m_esterno;
    std::unique_ptr<Sessione> m_sessione; // loaded, or none
    FilePagina m_file;
    std::string m_utente; // Windows-1252
    std::optional<std::string> m_rilievi;
};

} // namespace zarvo

#pragma once

#include "AmbienteWeb.h"
#include "FilePagina.h"
#include "base/Lingua.h"
#include "engine/Sessione.h"
#include "review/Revisione.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace zarvo {

// One game opened in the page, as the desktop's session holds it: every
// answer is a JSON text, its keys as the headless tool's, every text in it
// UTF-8 and in the page's language.
//
// "Come lo vidi" (as I saw it) is asked of every answer with a table, by
// the page's V key and its checkbox: the cards the viewer could not see
// then are the core's decision, applied where the table is turned into data
// (TavoloDellaSessione), and each flight says whether it flies face down.
class PartitaWeb
{
public:
    // lingua: "it" or "en", as --lang takes it; Italian for any other word.
    explicit PartitaWeb(const std::string& lingua);

    // Opens a game from its bytes, seated at the user's chair as the desktop
    // seats it. {"opened", "notice" (what the user reads first, see
    // AvvisoJson), "reports" (the error reports as their seven lines), and
    // once it opened the game's header (IntestazioneJson), "hand_starts"
    // and "view", the table at move 0 as go() gives it}. A file that does
    // not open as a game with moves leaves the game open before where it was.
    // avanzamento is told how much of the file the analysis has read.
    std::string apri(const std::string& contenuto, const std::string& nome, const std::string& utente,
        bool comeLoVidi, const AvanzamentoAnalisi& avanzamento = {});
    // The event list, one line a row.
    std::string eventi() const;
    // Goes to move n silently, as the desktop's jumps do: {"table" (as
    // "zarvo-cli table" prints it), "moves", "hands", "hand_over",
    // "failed_moves", "reports"}.
    std::string vai(std::int32_t n, bool comeLoVidi);
    // Takes the next move as "Singola mossa" does; the table after it, with
    // the "events" the move asked for: pauses, flights, pop-ups, score window.
    std::string avanti(bool comeLoVidi);
    // Watches from the next chair counter-clockwise.
    std::string ruota(bool comeLoVidi);
    // The position of "zarvo-cli replay --to N --json" at the move shown.
    std::string posizione() const;
    // The move a navigation command (by its name, NomeComando) goes to from
    // move mossa; null for a command that does not jump, or has nowhere to go.
    std::string destinazione(const std::string& comando, std::int32_t mossa);
    // The match summary at the move shown, seen from the viewer's side (RiepilogoJson).
    std::string riepilogo() const;
    // The marks worth a second look and each player's tally, found once.
    std::string rilievi();
    // The summary's rows of marks over the hands given (a JSON array of their numbers).
    std::string righeRilievi(const std::string& mani);

private:
    nlohmann::json tavolo(bool comeLoVidi, nlohmann::json extra = nlohmann::json::object()) const;
    const Revisione& revisione();

    Lingua m_lingua;
    AmbienteWeb m_esterno;
    std::unique_ptr<Sessione> m_sessione; // loaded, or none
    FilePagina m_file;
    std::string m_utente; // Windows-1252
    std::optional<Revisione> m_revisione;
};

// The commands the faces bind, by name, and the keys that ask for them:
// {"commands": [names], "keys": [{"key", "command"}]}.
std::string ComandiJson();

} // namespace zarvo

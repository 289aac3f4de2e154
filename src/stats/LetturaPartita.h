#pragma once

#include "game/StatoGioco.h"
#include "log/Apertura.h"
#include "review/Revisione.h"

#include <array>
#include <cstdint>
#include <ctime>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace zarvo {

// What one side made in one hand.
struct ManoDiUnLato
{
    std::int32_t totale = 0;
    int burrachiPuliti = 0;
    int burrachiSporchi = 0;
    bool chiusura = false;
    bool pozzettoPreso = false;
    // Every item of the side's score of the hand, as the score window shows them.
    PunteggioSquadra voci;

    bool operator==(const ManoDiUnLato&) const = default;
};

// Side 0 is seat 1 (and 3), side 1 seat 2 (and 4), whoever watched.
struct LatoPartita
{
    std::vector<std::string> giocatori;
    std::int32_t totale = 0;
    std::optional<std::int32_t> victoryPoint;
    std::vector<ManoDiUnLato> mani;

    bool operator==(const LatoPartita&) const = default;
};

// One game replayed to its end. Names are Windows-1252 as in the file.
struct RiassuntoPartita
{
    std::string file;
    std::time_t data = 0;
    std::vector<std::string> giocatori; // in seat order
    std::array<LatoPartita, 2> lati;
    int errori = 0;
    // Each player's marks worth a second look, seated players first.
    std::vector<ConteggioGiocatore> rilievi;
    // What names the game whoever saved it: every player's copy holds the
    // same names by seat and the same cards dealt in every hand. 32 bytes.
    std::string identita;

    int mani() const { return static_cast<int>(lati[0].mani.size()); }
    // The side with more victory points; none for a draw or a match not over.
    std::optional<int> vincitore() const;

    bool operator==(const RiassuntoPartita&) const = default;
};

struct FileNonLetto
{
    std::string file;
    std::string errore; // Windows-1252
};

// The files that are no games in the order every list gives them: by name.
void OrdinaNonLetti(std::vector<FileNonLetto>& nonLetti);

// Opens, analyses and replays one game with no window, as "zarvo-cli replay"
// does. A game with damaged moves is scored as far as the replay gets.
std::variant<RiassuntoPartita, FileNonLetto> LeggiPartita(const std::string& percorso);

} // namespace zarvo

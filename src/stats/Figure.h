#pragma once

#include "LetturaPartita.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zarvo {

// One player's, or one partnership's, record over many games. Wins, draws
// and losses and the victory points count only the matches that got to
// their victory points; the others are counted as unfinished.
struct FigureGiocatore
{
    std::string nome; // Windows-1252; a partnership's is its two names joined by " e "
    std::vector<std::string> giocatori; // the partnership's two names; the player alone otherwise
    int partite = 0;
    int mani = 0;
    int vinte = 0;
    int pari = 0;
    int perse = 0;
    int nonFinite = 0;
    int victoryPointFatti = 0;
    int victoryPointSubiti = 0;
    long long sommaTotaliMano = 0;
    int burrachiPuliti = 0;
    int burrachiSporchi = 0;
    int chiusure = 0;
    int pozzetti = 0;
    // The marks of the player's discards and closings caught, added up.
    ConteggioRilievi rilievi;

    double mediaTotaleMano() const { return perMano(sommaTotaliMano); }
    double burrachiPulitiPerMano() const { return perMano(burrachiPuliti); }
    double burrachiSporchiPerMano() const { return perMano(burrachiSporchi); }
    double scartiRegalatiPerMano() const { return perMano(rilievi.scartiRegalati); }

private:
    double perMano(long long quanti) const { return mani > 0 ? static_cast<double>(quanti) / mani : 0.0; }
};

struct Figure
{
    std::vector<FigureGiocatore> giocatori;
    // Only the 4-player games, one record per pair of partners.
    std::vector<FigureGiocatore> coppie;
};

// The user's records first (names compared ignoring case), then the others
// by number of games, then by name.
Figure CalcolaFigure(const std::vector<RiassuntoPartita>& partite, std::string_view utente);

// One finished game of a player in his victory-point chart: the game's place
// in the list, his side's victory points and the other side's.
struct PuntoSerie
{
    std::size_t partita = 0;
    std::int32_t suoi = 0;
    std::int32_t avversari = 0;

    bool operator==(const PuntoSerie&) const = default;
};

// The player's victory points against his opponents', game by game in the
// list's order: only the games he played (on the first side he sat, as the
// figures count him), and only those that got to their victory points.
std::vector<PuntoSerie> SerieVictoryPoint(
    const std::vector<RiassuntoPartita>& partite, std::string_view giocatore);

} // namespace zarvo

/*
 * Rounds averages to the hundredth and holds, in one fixed table, every column of a player's or
 * partnership's record. Each row has a key for JSON and CSV, an Italian title and description
 * marked for translation, and a function that turns a FigureGiocatore into the cell's text. Counts
 * are printed whole with std::to_string, and per-hand values go through DueDecimali. Every form
 * that walks this table therefore shows the same rounded text in the same column order.
 */
#include "ColonneFigure.h"

#include "base/DaTradurre.h"

#include <cmath>
#include <cstdio>

namespace zarvo {

// Scales to hundredths, rounds half away from zero with std::round, and scales back: 1.236 gives
// 123.6, then 124, then 1.24. The result is still a binary double, so it may sit a hair off the
// exact decimal.
double Centesimi(double valore)
{
    return std::round(valore * 100.0) / 100.0;
}

// The text of a value to two decimals, as the per-hand columns show it.
std::string DueDecimali(double valore)
{
    // snprintf never writes past sizeof testo; it cuts longer text short instead.
    char testo[32];
    // Rounding with Centesimi before %.2f makes the printed digits follow std::round rather than
    // printf's own rounding of the binary value, so the text matches the rounded number. With no
    // hands played, the per-hand rates are 0.0 and print as 0.00.
    std::snprintf(testo, sizeof testo, "%.2f", Centesimi(valore));
    return testo;
}

// Returns a view of one static array, so the span stays valid for the whole program and every call
// sees the same columns in the same order.
std::span<const ColonnaFigure> ColonneFigure()
{
    // Built once, on the first call. Each lambda captures nothing, so it converts to the plain
    // function pointer that ColonnaFigure::valore holds. Three columns share the title "per mano",
    // and only their key and description tell them apart.
    static const ColonnaFigure colonne[] = {
        {"games", ZARVO_DA_TRADURRE("ColonneFigure", "Partite"),
            ZARVO_DA_TRADURRE("ColonneFigure", "Partite giocate"),
            [](const FigureGiocatore& f) { return std::to_string(f.partite); }},
        {"hands", ZARVO_DA_TRADURRE("ColonneFigure", "Mani"),
            ZARVO_DA_TRADURRE("ColonneFigure", "Mani giocate"),
            [](const FigureGiocatore& f) { return std::to_string(f.mani); }},
        {"wins", ZARVO_DA_TRADURRE("ColonneFigure", "Vinte"),
            ZARVO_DA_TRADURRE("ColonneFigure", "Partite vinte ai victory point"),
            [](const FigureGiocatore& f) { return std::to_string(f.vinte); }},
        {"draws", ZARVO_DA_TRADURRE("ColonneFigure", "Pari"),
            ZARVO_DA_TRADURRE("ColonneFigure", "Partite finite pari ai victory point"),
            [](const FigureGiocatore& f) { return std::to_string(f.pari); }},
        {"losses", ZARVO_DA_TRADURRE("ColonneFigure", "Perse"),
            ZARVO_DA_TRADURRE("ColonneFigure", "Partite perse ai victory point"),
            [](const FigureGiocatore& f) { return std::to_string(f.perse); }},
        {"unfinished", ZARVO_DA_TRADURRE("ColonneFigure", "Non finite"),
            ZARVO_DA_TRADURRE("ColonneFigure",
                "Partite non finite, senza victory point: vinte, pari e perse non le contano"),
            [](const FigureGiocatore& f) { return std::to_string(f.nonFinite); }},
        {"victory_points_for", ZARVO_DA_TRADURRE("ColonneFigure", "VP fatti"),
            ZARVO_DA_TRADURRE("ColonneFigure", "Victory point fatti nelle partite finite"),
            [](const FigureGiocatore& f) { return std::to_string(f.victoryPointFatti); }},
        {"victory_points_against", ZARVO_DA_TRADURRE("ColonneFigure", "VP subiti"),
            ZARVO_DA_TRADURRE("ColonneFigure", "Victory point degli avversari nelle partite finite"),
            [](const FigureGiocatore& f) { return std::to_string(f.victoryPointSubiti); }},
        {"average_hand_total", ZARVO_DA_TRADURRE("ColonneFigure", "Media mano"),
            ZARVO_DA_TRADURRE("ColonneFigure", "Totale medio di una mano"),
            [](const FigureGiocatore& f) { return DueDecimali(f.mediaTotaleMano()); }},
        {"clean_burraco", ZARVO_DA_TRADURRE("ColonneFigure", "Puliti"),
            ZARVO_DA_TRADURRE("ColonneFigure", "Burrachi puliti fatti"),
            [](const FigureGiocatore& f) { return std::to_string(f.burrachiPuliti); }},
        {"clean_burraco_per_hand", ZARVO_DA_TRADURRE("ColonneFigure", "per mano"),
            ZARVO_DA_TRADURRE("ColonneFigure", "Burrachi puliti per mano"),
            [](const FigureGiocatore& f) { return DueDecimali(f.burrachiPulitiPerMano()); }},
        {"dirty_burraco", ZARVO_DA_TRADURRE("ColonneFigure", "Sporchi"),
            ZARVO_DA_TRADURRE("ColonneFigure", "Burrachi sporchi fatti"),
            [](const FigureGiocatore& f) { return std::to_string(f.burrachiSporchi); }},
        {"dirty_burraco_per_hand", ZARVO_DA_TRADURRE("ColonneFigure", "per mano"),
            ZARVO_DA_TRADURRE("ColonneFigure", "Burrachi sporchi per mano"),
            [](const FigureGiocatore& f) { return DueDecimali(f.burrachiSporchiPerMano()); }},
        {"closings", ZARVO_DA_TRADURRE("ColonneFigure", "Chiusure"),
            ZARVO_DA_TRADURRE("ColonneFigure", "Mani chiuse"),
            [](const FigureGiocatore& f) { return std::to_string(f.chiusure); }},
        {"pozzetti", ZARVO_DA_TRADURRE("ColonneFigure", "Pozzetti"),
            ZARVO_DA_TRADURRE("ColonneFigure", "Pozzetti presi"),
            [](const FigureGiocatore& f) { return std::to_string(f.pozzetti); }},
        {"discards", ZARVO_DA_TRADURRE("ColonneFigure", "Scarti"),
            ZARVO_DA_TRADURRE("ColonneFigure", "Scarti fatti"),
            [](const FigureGiocatore& f) { return std::to_string(f.rilievi.scarti); }},
        {"piles_given", ZARVO_DA_TRADURRE("ColonneFigure", "Regalati"),
            ZARVO_DA_TRADURRE(
                "ColonneFigure", "Scarti regalati: la pila raccolta subito dopo dagli avversari"),
            [](const FigureGiocatore& f) { return std::to_string(f.rilievi.scartiRegalati); }},
        {"pile_cards_given", ZARVO_DA_TRADURRE("ColonneFigure", "Carte"),
            ZARVO_DA_TRADURRE("ColonneFigure", "Carte date agli avversari con gli scarti regalati"),
            [](const FigureGiocatore& f) { return std::to_string(f.rilievi.carteRegalate); }},
        {"piles_given_per_hand", ZARVO_DA_TRADURRE("ColonneFigure", "per mano"),
            ZARVO_DA_TRADURRE("ColonneFigure", "Scarti regalati per mano"),
            [](const FigureGiocatore& f) { return DueDecimali(f.scartiRegalatiPerMano()); }},
        {"discards_used", ZARVO_DA_TRADURRE("ColonneFigure", "Usati"),
            ZARVO_DA_TRADURRE(
                "ColonneFigure", "Scarti regalati che gli avversari avevano calato a fine turno"),
            [](const FigureGiocatore& f) { return std::to_string(f.rilievi.scartiUsati); }},
        {"wild_discarded", ZARVO_DA_TRADURRE("ColonneFigure", "Matte"),
            ZARVO_DA_TRADURRE("ColonneFigure", "Jolly e 2 scartati"),
            [](const FigureGiocatore& f) { return std::to_string(f.rilievi.matteScartate); }},
        {"caught", ZARVO_DA_TRADURRE("ColonneFigure", "Chiuso"),
            ZARVO_DA_TRADURRE("ColonneFigure", "Mani chiuse dagli avversari con carte ancora in mano"),
            [](const FigureGiocatore& f) { return std::to_string(f.rilievi.chiusoConCarte); }},
        {"caught_points", ZARVO_DA_TRADURRE("ColonneFigure", "Punti"),
            ZARVO_DA_TRADURRE("ColonneFigure", "Punti delle carte rimaste in mano a quelle chiusure"),
            [](const FigureGiocatore& f) { return std::to_string(f.rilievi.puntiInMano); }},
    };
    // The array converts to a span over all of its rows, so a row added here becomes a column in
    // every form that iterates the result.
    return colonne;
}

} // namespace zarvo

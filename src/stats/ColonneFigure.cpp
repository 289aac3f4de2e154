#include "ColonneFigure.h"

#include <cmath>
#include <cstdio>

namespace zarvo {

double Centesimi(double valore)
{
    return std::round(valore * 100.0) / 100.0;
}

std::string DueDecimali(double valore)
{
    char testo[32];
    std::snprintf(testo, sizeof testo, "%.2f", Centesimi(valore));
    return testo;
}

std::span<const ColonnaFigure> ColonneFigure()
{
    static const ColonnaFigure colonne[] = {
        {"games", "Partite", "Partite giocate",
            [](const FigureGiocatore& f) { return std::to_string(f.partite); }},
        {"hands", "Mani", "Mani giocate", [](const FigureGiocatore& f) { return std::to_string(f.mani); }},
        {"wins", "Vinte", "Partite vinte ai victory point",
            [](const FigureGiocatore& f) { return std::to_string(f.vinte); }},
        {"draws", "Pari", "Partite finite pari ai victory point",
            [](const FigureGiocatore& f) { return std::to_string(f.pari); }},
        {"losses", "Perse", "Partite perse ai victory point",
            [](const FigureGiocatore& f) { return std::to_string(f.perse); }},
        {"unfinished", "Non finite",
            "Partite non finite, senza victory point: vinte, pari e perse non le contano",
            [](const FigureGiocatore& f) { return std::to_string(f.nonFinite); }},
        {"victory_points_for", "VP fatti", "Victory point fatti nelle partite finite",
            [](const FigureGiocatore& f) { return std::to_string(f.victoryPointFatti); }},
        {"victory_points_against", "VP subiti", "Victory point degli avversari nelle partite finite",
            [](const FigureGiocatore& f) { return std::to_string(f.victoryPointSubiti); }},
        {"average_hand_total", "Media mano", "Totale medio di una mano",
            [](const FigureGiocatore& f) { return DueDecimali(f.mediaTotaleMano()); }},
        {"clean_burraco", "Puliti", "Burrachi puliti fatti",
            [](const FigureGiocatore& f) { return std::to_string(f.burrachiPuliti); }},
        {"clean_burraco_per_hand", "per mano", "Burrachi puliti per mano",
            [](const FigureGiocatore& f) { return DueDecimali(f.burrachiPulitiPerMano()); }},
        {"dirty_burraco", "Sporchi", "Burrachi sporchi fatti",
            [](const FigureGiocatore& f) { return std::to_string(f.burrachiSporchi); }},
        {"dirty_burraco_per_hand", "per mano", "Burrachi sporchi per mano",
            [](const FigureGiocatore& f) { return DueDecimali(f.burrachiSporchiPerMano()); }},
        {"closings", "Chiusure", "Mani chiuse",
            [](const FigureGiocatore& f) { return std::to_string(f.chiusure); }},
        {"pozzetti", "Pozzetti", "Pozzetti presi",
            [](const FigureGiocatore& f) { return std::to_string(f.pozzetti); }},
        {"discards", "Scarti", "Scarti fatti",
            [](const FigureGiocatore& f) { return std::to_string(f.rilievi.scarti); }},
        {"piles_given", "Regalati", "Scarti regalati: la pila raccolta subito dopo dagli avversari",
            [](const FigureGiocatore& f) { return std::to_string(f.rilievi.scartiRegalati); }},
        {"pile_cards_given", "Carte", "Carte date agli avversari con gli scarti regalati",
            [](const FigureGiocatore& f) { return std::to_string(f.rilievi.carteRegalate); }},
        {"piles_given_per_hand", "per mano", "Scarti regalati per mano",
            [](const FigureGiocatore& f) { return DueDecimali(f.scartiRegalatiPerMano()); }},
        {"discards_used", "Usati", "Scarti regalati che gli avversari avevano calato a fine turno",
            [](const FigureGiocatore& f) { return std::to_string(f.rilievi.scartiUsati); }},
        {"wild_discarded", "Matte", "Jolly e 2 scartati",
            [](const FigureGiocatore& f) { return std::to_string(f.rilievi.matteScartate); }},
        {"caught", "Chiuso", "Mani chiuse dagli avversari con carte ancora in mano",
            [](const FigureGiocatore& f) { return std::to_string(f.rilievi.chiusoConCarte); }},
        {"caught_points", "Punti", "Punti delle carte rimaste in mano a quelle chiusure",
            [](const FigureGiocatore& f) { return std::to_string(f.rilievi.puntiInMano); }},
    };
    return colonne;
}

} // namespace zarvo

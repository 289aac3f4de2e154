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
        {"Partite", "Partite giocate", [](const FigureGiocatore& f) { return std::to_string(f.partite); }},
        {"Mani", "Mani giocate", [](const FigureGiocatore& f) { return std::to_string(f.mani); }},
        {"Vinte", "Partite vinte ai victory point",
            [](const FigureGiocatore& f) { return std::to_string(f.vinte); }},
        {"Pari", "Partite finite pari ai victory point",
            [](const FigureGiocatore& f) { return std::to_string(f.pari); }},
        {"Perse", "Partite perse ai victory point",
            [](const FigureGiocatore& f) { return std::to_string(f.perse); }},
        {"VP fatti", "Victory point fatti nelle partite finite",
            [](const FigureGiocatore& f) { return std::to_string(f.victoryPointFatti); }},
        {"VP subiti", "Victory point degli avversari nelle partite finite",
            [](const FigureGiocatore& f) { return std::to_string(f.victoryPointSubiti); }},
        {"Media mano", "Totale medio di una mano",
            [](const FigureGiocatore& f) { return DueDecimali(f.mediaTotaleMano()); }},
        {"Puliti", "Burrachi puliti fatti",
            [](const FigureGiocatore& f) { return std::to_string(f.burrachiPuliti); }},
        {"per mano", "Burrachi puliti per mano",
            [](const FigureGiocatore& f) { return DueDecimali(f.burrachiPulitiPerMano()); }},
        {"Sporchi", "Burrachi sporchi fatti",
            [](const FigureGiocatore& f) { return std::to_string(f.burrachiSporchi); }},
        {"per mano", "Burrachi sporchi per mano",
            [](const FigureGiocatore& f) { return DueDecimali(f.burrachiSporchiPerMano()); }},
        {"Chiusure", "Mani chiuse", [](const FigureGiocatore& f) { return std::to_string(f.chiusure); }},
        {"Pozzetti", "Pozzetti presi", [](const FigureGiocatore& f) { return std::to_string(f.pozzetti); }},
        {"Scarti", "Scarti fatti", [](const FigureGiocatore& f) { return std::to_string(f.rilievi.scarti); }},
        {"Regalati", "Scarti regalati: la pila raccolta subito dopo dagli avversari",
            [](const FigureGiocatore& f) { return std::to_string(f.rilievi.scartiRegalati); }},
        {"Carte", "Carte date agli avversari con gli scarti regalati",
            [](const FigureGiocatore& f) { return std::to_string(f.rilievi.carteRegalate); }},
        {"per mano", "Scarti regalati per mano",
            [](const FigureGiocatore& f) { return DueDecimali(f.scartiRegalatiPerMano()); }},
        {"Usati", "Scarti regalati che gli avversari avevano calato a fine turno",
            [](const FigureGiocatore& f) { return std::to_string(f.rilievi.scartiUsati); }},
        {"Matte", "Jolly e 2 scartati",
            [](const FigureGiocatore& f) { return std::to_string(f.rilievi.matteScartate); }},
        {"Chiuso", "Mani chiuse dagli avversari con carte ancora in mano",
            [](const FigureGiocatore& f) { return std::to_string(f.rilievi.chiusoConCarte); }},
        {"Punti", "Punti delle carte rimaste in mano a quelle chiusure",
            [](const FigureGiocatore& f) { return std::to_string(f.rilievi.puntiInMano); }},
    };
    return colonne;
}

} // namespace zarvo

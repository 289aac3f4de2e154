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
    };
    return colonne;
}

} // namespace zarvo

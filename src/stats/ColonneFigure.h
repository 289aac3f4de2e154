#pragma once

#include "Figure.h"

#include <span>
#include <string>

namespace zarvo {

// Averages are given to the hundredth wherever they are shown, so that every
// form of the figures agrees.
double Centesimi(double valore);
std::string DueDecimali(double valore);

// One column of the figures as the headless tool's table, JSON and CSV and
// the viewer's statistics window show them, so that every form names and
// orders them alike.
struct ColonnaFigure
{
    const char* chiave; // the JSON member and the CSV header
    const char* titolo; // Italian; the catalogue has it under "ColonneFigure"
    const char* descrizione; // Italian, for a tooltip
    std::string (*valore)(const FigureGiocatore&);
};

std::span<const ColonnaFigure> ColonneFigure();

} // namespace zarvo

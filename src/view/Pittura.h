#pragma once

#include "ModelloTavolo.h"

#include <array>
#include <cstddef>
#include <vector>

namespace zarvo {

// How the table model is painted where the model's values alone do not say
// it: the order of things on the same stacking level, the box a label's
// text is laid in and cut at, the stock bar's filling and which rows the
// move grid shows. The table window and the table as data ("zarvo-cli
// table", the page) both read it here.

// The table area the layout is made for, in pixels at 100 %.
inline constexpr int larghezzaTavolo = 1018;
inline constexpr int altezzaTavolo = 743;

// The players' frame: a rounded box of the border's colour, this wide.
inline constexpr double spessoreCornice = 2;
inline constexpr double raggioCornice = 8;
// The single border of a label with one, and of the table's buttons.
inline constexpr Colore coloreBordoEtichetta = 0x646464;
inline constexpr Colore coloreBordoPulsante = 0x808080;

// Things on the same level are painted in the order of their keys: the
// players' frame, the labels in the order EtichetteDelTavolo gives, the
// cards by code, the hand pointer, the turn markers, the side indicators,
// then our meld markers and the opponents'.
namespace chiaviTavolo {
inline constexpr int cornice = 0;
inline constexpr int primaEtichetta = 1;
inline constexpr int primaCarta = 1000;
inline constexpr int mano = 1200;
inline constexpr int primoSegnoTurno = 1201;
inline constexpr int primoIndicatore = 1210;
inline constexpr int primoMarcatoreNoi = 100000;
inline constexpr int primoMarcatoreLoro = 200000;
} // namespace chiaviTavolo

struct EtichettaDelTavolo
{
    const char* nome;
    const Etichetta* etichetta;
    int chiave;
};

// Every label of the table, by the name the layout gives it, in key order.
std::array<EtichettaDelTavolo, 31> EtichetteDelTavolo(const ModelloTavolo& modello);

struct FiguraDelTavolo
{
    const char* nome;
    int numero; // the side of an indicator, the meld of a marker; 0 for the others
    const Sprite* sprite;
    int chiave;
};

// Every picture of the table that is no card, in key order: the hand
// pointer, the turn markers, the side indicators and the meld markers (the
// hidden template of each side's markers, number 0, among them).
std::vector<FiguraDelTavolo> FigureDelTavolo(const ModelloTavolo& modello);

// Inside a label's border its text keeps this far from the sides, and from
// the top and bottom.
inline constexpr int rientroBordoLati = 2;
inline constexpr int rientroBordoAlto = 1;

// The box a label's text is laid in and cut at, on whole pixels: the
// label's, inside its border if it has one. A label that sizes itself has
// the box of its text, which only the face can measure.
Rettangolo RiquadroDelTesto(const Etichetta& etichetta);

// The stock bar's value when the stock is full.
inline constexpr int valorePienoBarra = 108;
// The rows of the stock bar's colour, rising from the bottom of a bar of
// this height in proportion to its value, to the nearest row.
int AltezzaPiena(int valore, int altezza);

// The move grid: rows of 18 pixels, each an icon cell and a text cell, the
// text 2 pixels inside its column, on the grid's light green, in its font.
// A text longer than its cell is cut at the cell's edge; an icon is centred
// in its cell and cut at it too.
namespace grigliaLog {
inline constexpr int altezzaRiga = 18;
inline constexpr int margineTesto = 2;
inline constexpr int colonnaIcone = 14;
inline constexpr Colore sfondo = 0xC0FFC0;
inline constexpr Colore colore = 0x000000;
inline const Carattere carattere {"Comic Sans MS", 8.25, false};
} // namespace grigliaLog

// The widths of the icon column and the text column: the layout's, or the
// icon column and the rest of the grid before the layout gave them.
std::array<int, 2> ColonneLog(const ModelloTavolo& modello);
// The row shown at the top of the grid when its rows change: the newest,
// even when that leaves the space below it empty.
std::size_t PrimaRigaLog(const ModelloTavolo& modello);
// How many rows a grid of this height shows from the row at its top.
std::size_t RigheLogMostrate(const ModelloTavolo& modello, std::size_t prima, int altezza);

} // namespace zarvo

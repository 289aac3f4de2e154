#pragma once

#include "FormaTesto.h"

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace zarvo {

// A colour as 0xRRGGBB.
using Colore = std::uint32_t;

struct Rettangolo
{
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;

    double right() const { return left + width; }
    double bottom() const { return top + height; }
    bool operator==(const Rettangolo&) const = default;
};

// What a picture object shows: a card face (ilCarte 1..54), a card back
// (ilBack 1 red, 2 blue), one of the markers and hands (ilVarie 1..19), the
// fixed pictures of the table, or nothing.
struct Figura
{
    enum class Elenco
    {
        Nessuna,
        Faccia,
        Dorso,
        Varie,
        TurnoGiocatore, // the hand holding cards beside a player's place
        Burraco, // the 32 x 32 side indicators
        Pozzetto,
        Chiusura,
    };
    Elenco elenco = Elenco::Nessuna;
    int indice = 0;

    bool operator==(const Figura&) const = default;
};

// A picture object on the table: a card sprite, a marker, a pointer. Its
// place in the stacking order grows each time it is raised.
struct Sprite
{
    Figura figura;
    Rettangolo posto; // width and height follow the picture
    bool visibile = false;
    std::uint64_t livello = 0;

    bool operator==(const Sprite&) const = default;
};

struct Carattere
{
    std::string famiglia; // "Comic Sans MS", "Arial"
    double punti = 0;
    bool grassetto = false;

    bool operator==(const Carattere&) const = default;
};

enum class Allineamento
{
    Sinistra,
    Centro,
    Destra,
};

// A label of the table: its box, font and colours are set by the layout, its
// text and visibility by the replay.
struct Etichetta
{
    std::string testo; // Windows-1252 bytes, as the file holds them
    const ModelloTesto* forma = nullptr; // the pattern testo was made from, for a viewer in another language
    bool visibile = true;
    Rettangolo posto;
    bool autoDimensione = false; // the box follows the text
    // The text the layout placed a self-sizing label with: a later text keeps
    // the edge or the middle its alignment names, on this text's width.
    std::string testoIniziale;
    bool aCapo = false; // the text wraps inside a fixed box
    Carattere carattere;
    Allineamento allineamento = Allineamento::Sinistra;
    Colore colore = 0x000000;
    bool trasparente = true;
    Colore sfondo = 0xFFFFFF;
    bool bordo = false;
    std::uint64_t livello = 0;

    void scrivi(const ModelloTesto& modello, std::string_view primo = {}, std::string_view secondo = {})
    {
        forma = &modello;
        Scrivi(testo, modello, primo, secondo);
    }
    bool operator==(const Etichetta&) const = default;
};

// One row of the move grid: its text and the icon kind (1..8; others show no icon).
struct RigaLog
{
    RigaLog() = default;
    RigaLog(std::string testo, int icona)
        : testo(std::move(testo))
        , icona(icona)
    { }

    std::string testo;
    int icona = 0;
    const ModelloTesto* forma = nullptr; // the pattern testo was made from

    // Rows are equal when they show the same: the pattern only says how the text was worded.
    bool operator==(const RigaLog& altra) const { return testo == altra.testo && icona == altra.icona; }
};

// The stock indicator: a vertical bar 0..108.
struct Barra
{
    Rettangolo posto;
    int valore = 0;
    bool visibile = true;
    Colore barra = 0x00FF00;
    Colore sfondo = 0x000000;
    std::string suggerimento; // tooltip

    bool operator==(const Barra&) const = default;
};

struct Pulsante
{
    Rettangolo posto;
    bool visibile = true;
    bool abilitato = true;
    Colore sfondo = 0xFFFFFF;
    std::string suggerimento; // tooltip

    bool operator==(const Pulsante&) const = default;
};

// The layout rectangles; never drawn, they anchor the drawing.
struct Aree
{
    Rettangolo imgAreaPlayerL;
    Rettangolo imgAreaPlayerU;
    Rettangolo imgAreaPlayerR;
    Rettangolo imgAreaGioco;
    Rettangolo imgAreaGiocoAvversario;
    Rettangolo imgAreaTallone;
    Rettangolo imgAreaScarti;
    Rettangolo imgAreaCarte;

    bool operator==(const Aree&) const = default;
};

// Everything the table window shows, as plain data: a window toolkit only
// paints it (and the frames of a flight). Coordinates are pixels of the
// client area.
struct ModelloTavolo
{
    static constexpr int numeroCarte = 108;

    std::string titolo;
    // The window's outer size, frame included, which the keep-inside rule uses.
    double larghezzaFinestra = 1024;
    double altezzaFinestra = 768;
    // The size of the ilCarte pictures; the toolkit sets it from its pictures
    // before the load, and the card size is measured from it.
    double larghezzaFaccia = 71;
    double altezzaFaccia = 96;

    Aree aree;
    int LarghezzaGiochiNoi = 0;
    int AltezzaGiochiNoi = 0;
    int LarghezzaGiochiLoro = 0;
    int AltezzaGiochiLoro = 0;
    int LarghezzaScarti = 0;
    int LarghezzaCarta = 0;
    int AltezzaCarta = 0;
    int CapienzaMano = 0;
    // The target of the next card flight.
    int DestinazioneTop = 0;
    int DestinazioneLeft = 0;

    // Sprite k shows card code k; element 0 is the hidden template.
    std::array<Sprite, numeroCarte + 1> imgC;
    Sprite imgMano;
    Sprite imgGiocaL;
    Sprite imgGiocaU;
    Sprite imgGiocaR;
    // Index 0 the viewer's side, 1 the opposing side.
    std::array<Sprite, 2> imgBurraco;
    std::array<Sprite, 2> imgPozzetto;
    std::array<Sprite, 2> imgChiusura;
    // Element j marks meld j; element 0 is the hidden template.
    std::vector<Sprite> imgBurracoGioco;
    std::vector<Sprite> imgBurracoGiocoAvversario;

    Etichetta Label1; // "Tallone"
    Etichetta Label2; // "Mano"
    Etichetta Label3; // "Turno di:"
    Etichetta Label4; // "Azione"
    Etichetta lblSmazzata;
    Etichetta lblSmazzataOmbra;
    Etichetta lblDi;
    Etichetta lblSmazzate;
    Etichetta lblSmazzateOmbra;
    Etichetta lblTurno;
    Etichetta lblFase;
    Etichetta lblPunti;
    Etichetta lblScore;
    Etichetta lblScoreOmbra;
    std::array<Etichetta, 2> lblScoreTavolo;
    Etichetta lblTallone;
    Etichetta lblCarte;
    Etichetta lblCarteL;
    Etichetta lblCarteU;
    Etichetta lblCarteR;
    Etichetta lblPosL;
    Etichetta lblPosU;
    Etichetta lblPosR;
    Etichetta lblPosizione;
    Etichetta lblPosizioneL;
    Etichetta lblPosizioneU;
    Etichetta lblPosizioneR;
    Etichetta lblTopTallone;
    Etichetta lblDumpTallone;
    Etichetta lblAzione;

    Rettangolo shPosizione;
    Colore shPosizioneSfondo = 0x000000;
    Colore shPosizioneBordo = 0x804000;
    Barra pbTallone;
    Pulsante cmdSortAK;
    Pulsante cmdSortCP;
    Pulsante cmdClean;
    Rettangolo MSFGLog;
    // Widths of the grid's icon column and text column.
    std::array<int, 2> colonneLog {};
    std::vector<RigaLog> righeLog;

    // Puts an element on top of all other pictures and labels.
    template<typename Elemento> void alza(Elemento& elemento) { elemento.livello = ++m_ultimoLivello; }
    // The stacking counter, so that a comparison can name it.
    std::uint64_t ultimoLivello() const { return m_ultimoLivello; }

    bool operator==(const ModelloTavolo&) const = default;

private:
    std::uint64_t m_ultimoLivello = 0;
};

} // namespace zarvo

/*
 * Lays out the table window's model at a fixed 1024 by 768: places, fonts, colours and visibility
 * of its labels, sprites and buttons. Small helpers style labels as clear, fixed-box or bordered
 * and place sprites and buttons; grouped functions then set up the panel, the names, the stock
 * area, the pictures and commands, and the player strips. Vista::DisponiTavolo runs them in an
 * order that matters, since the strip rules read the turn markers' sizes. Boxes of self-sized
 * labels are estimated from the font, not measured.
 */
#include "Porte.h"
#include "Vista.h"
#include "base/DaTradurre.h"
#include "base/ErrorReport.h"
#include "view/TestiTavolo.h"

#include <cmath>
#include <string_view>

namespace zarvo {

namespace {

// Passed to Protetto together with the report port while the layout runs.
constexpr int posizioneDisponiTavolo = 128;

// Colours as 0xRRGGBB, so rosso is full red and giallo full red plus green.
constexpr Colore nero = 0x000000;
constexpr Colore bianco = 0xFFFFFF;
constexpr Colore giallo = 0xFFFF00;
constexpr Colore ciano = 0x00FFFF;
constexpr Colore rosso = 0xFF0000;
constexpr Colore grigioChiaro = 0xF0F0F0;
constexpr Colore crema = 0xFFFFC0;

// The boxes the layout rules are computed with: the seat letter "X" and a two-digit count.
constexpr double larghezzaLettera = 15;
constexpr double altezzaLettera = 22;
// Side of the square box used for every two-digit count, the stock's included.
constexpr double latoConteggio = 19;

// Font, colour and alignment, handed together to every label helper.
struct Aspetto
{
    Carattere carattere;
    Colore colore = nero;
    Allineamento allineamento = Allineamento::Sinistra;
};

// Each font by name, point size and bold flag; 975 in a name stands for 9.75 points.
const Carattere comic12 {"Comic Sans MS", 12, false};
const Carattere comic975Grassetto {"Comic Sans MS", 9.75, true};
const Carattere comic1125Grassetto {"Comic Sans MS", 11.25, true};
const Carattere comic1425Grassetto {"Comic Sans MS", 14.25, true};
const Carattere comic1575Grassetto {"Comic Sans MS", 15.75, true};
const Carattere arial825 {"Arial", 8.25, false};
const Carattere arial975Grassetto {"Arial", 9.75, true};
const Carattere arial12Grassetto {"Arial", 12, true};
const Carattere arial1425Grassetto {"Arial", 14.25, true};

// A rough box of a text in a font; the window toolkit measures the real one.
Rettangolo scatolaDelTesto(double left, double top, std::string_view testo, const Carattere& carattere)
{
    // Points become pixels at 96 per inch, then each character is taken as 0.6 of that, plus 4 of
    // margin: "0" in 12 points gives 16 px, a box 14 wide and 19 high.
    const double pixel = carattere.punti * 96 / 72;
    return {
        left, top, std::round(static_cast<double>(testo.size()) * 0.6 * pixel) + 4, std::round(pixel * 1.16)};
}

// Border, wrapping and transparency are reset as well, so a label styled again keeps nothing of an
// earlier style.
void stile(Etichetta& etichetta, const Aspetto& aspetto)
{
    etichetta.carattere = aspetto.carattere;
    etichetta.colore = aspetto.colore;
    etichetta.allineamento = aspetto.allineamento;
    etichetta.trasparente = true;
    etichetta.bordo = false;
    etichetta.aCapo = false;
}

// A clear label that sizes itself to its text.
void automatica(Etichetta& etichetta, double left, double top, const Aspetto& aspetto)
{
    stile(etichetta, aspetto);
    etichetta.autoDimensione = true;
    // The box is computed from the text the label holds now, so its text must be set before this
    // call.
    etichetta.testoIniziale = etichetta.testo;
    etichetta.posto = scatolaDelTesto(left, top, etichetta.testo, aspetto.carattere);
}

// A clear label with a box of its own.
void fissa(Etichetta& etichetta, Rettangolo posto, const Aspetto& aspetto)
{
    stile(etichetta, aspetto);
    etichetta.autoDimensione = false;
    etichetta.posto = posto;
}

// A bordered label on its own background colour.
void riquadro(Etichetta& etichetta, Rettangolo posto, const Aspetto& aspetto, Colore sfondo)
{
    // fissa runs first because stile inside it clears the background and border that are then set
    // here.
    fissa(etichetta, posto, aspetto);
    etichetta.trasparente = false;
    etichetta.sfondo = sfondo;
    etichetta.bordo = true;
}

void poniFigura(Sprite& sprite, Rettangolo posto, Figura figura, bool visibile)
{
    sprite.figura = figura;
    sprite.posto = posto;
    sprite.visibile = visibile;
}

void comando(Pulsante& pulsante, Rettangolo posto, Colore sfondo, std::string suggerimento, bool visibile)
{
    pulsante.posto = posto;
    pulsante.sfondo = sfondo;
    pulsante.suggerimento = std::move(suggerimento);
    pulsante.visibile = visibile;
}

// A seat letter, sized as "X" whatever letter it shows later.
void letteraPosto(Etichetta& etichetta)
{
    // The letter "X" only seeds the style; width and height are then forced to 15 by 22, so every
    // seat letter gets the same box.
    etichetta.testo = "X";
    automatica(etichetta, 0, 0, {arial1425Grassetto, bianco, Allineamento::Centro});
    etichetta.posto.width = larghezzaLettera;
    etichetta.posto.height = altezzaLettera;
}

void conteggioPosto(Etichetta& etichetta)
{
    fissa(etichetta, {0, 0, latoConteggio, latoConteggio}, {arial12Grassetto, nero, Allineamento::Centro});
}

// Start of an element centred in a span: left 0, width 26 and element 15 give 5.5.
double centrato(double inizio, double lunghezza, double lunghezzaElemento)
{
    return inizio + (lunghezza - lunghezzaElemento) / 2;
}

// Left and right strips: the letter 2 pixels above the strip's bottom, the count 2 pixels above the letter.
void disponiStrisciaLaterale(const Rettangolo& striscia, Etichetta& lettera, Etichetta& conteggio)
{
    // For the left strip {0, 0, 26, 610}: letter at 5.5, top 610 - 2 - 22 = 586; count at 3.5, top
    // 586 - 2 - 19 = 565.
    lettera.posto.left = centrato(striscia.left, striscia.width, lettera.posto.width);
    lettera.posto.top = striscia.bottom() - 2 - lettera.posto.height;
    conteggio.posto.left = centrato(striscia.left, striscia.width, conteggio.posto.width);
    conteggio.posto.top = lettera.posto.top - 2 - conteggio.posto.height;
}

// The turn marker 1 pixel above the count.
void sopraIlConteggio(Sprite& segno, double left, const Etichetta& conteggio)
{
    // With the 62-high marker and the count at 565, the top is 565 - 1 - 62 = 502.
    segno.posto.left = left;
    segno.posto.top = conteggio.posto.top - 1 - segno.posto.height;
}

// Side indicators: burraco, pozzetto and closing in a row, the meld points 50 pixels left of them.
void disponiIndicatori(ModelloTavolo& modello, std::size_t lato, double left)
{
    // A row at height 400: side 0 from 408 gives burraco 408 to 438, pozzetto to 470, closing to
    // 502, and its points at x 358; side 1 from 890 ends at 984.
    constexpr double top = 400;
    poniFigura(modello.imgBurraco[lato], {left, top, 30, 33}, {Figura::Elenco::Burraco, 1}, false);
    const Rettangolo& burraco = modello.imgBurraco[lato].posto;
    poniFigura(
        modello.imgPozzetto[lato], {burraco.right(), top, 32, 32}, {Figura::Elenco::Pozzetto, 1}, false);
    const Rettangolo& pozzetto = modello.imgPozzetto[lato].posto;
    poniFigura(
        modello.imgChiusura[lato], {pozzetto.right(), top, 32, 32}, {Figura::Elenco::Chiusura, 1}, false);

    Etichetta& punti = modello.lblScoreTavolo[lato];
    punti.testo = "0";
    automatica(punti, burraco.left - 50, burraco.top + 8, {comic12, ciano});
}

void modelloMarcatore(std::vector<Sprite>& marcatori, Rettangolo posto)
{
    // Only the first marker is set; it is created when the list is empty, so it always exists for
    // later copies.
    if (marcatori.empty())
        marcatori.emplace_back();
    poniFigura(marcatori.front(), posto, {}, false);
}

void disponiAree(ModelloTavolo& modello)
{
    Aree& aree = modello.aree;
    aree.imgAreaCarte = {152, 552, 800, 120};
    aree.imgAreaGioco = {28, 28, 480, 409};
    aree.imgAreaGiocoAvversario = {510, 28, 480, 409};

    aree.imgAreaPlayerL = {0, 0, 26, 610};
    letteraPosto(modello.lblPosL);
    conteggioPosto(modello.lblCarteL);
    disponiStrisciaLaterale(aree.imgAreaPlayerL, modello.lblPosL, modello.lblCarteL);
    sopraIlConteggio(modello.imgGiocaL, aree.imgAreaPlayerL.left, modello.lblCarteL);

    aree.imgAreaPlayerR = {992, 0, 26, 610};
    letteraPosto(modello.lblPosR);
    conteggioPosto(modello.lblCarteR);
    disponiStrisciaLaterale(aree.imgAreaPlayerR, modello.lblPosR, modello.lblCarteR);
    // Flush with the client area's right edge, which the frame puts 6 pixels inside the window's.
    sopraIlConteggio(
        modello.imgGiocaR, modello.larghezzaFinestra - 6 - modello.imgGiocaR.posto.width, modello.lblCarteR);

    // Top strip ends at 990: letter at 990 - 2 - 15 = 973, top (26 - 22) / 2 = 2; count at 952,
    // top 3.5; marker at 952 - 4 - 54 = 894.
    const Rettangolo& alto = aree.imgAreaPlayerU = {28, 0, 962, 26};
    Etichetta& letteraAlto = modello.lblPosU;
    letteraPosto(letteraAlto);
    letteraAlto.posto.left = alto.right() - 2 - letteraAlto.posto.width;
    letteraAlto.posto.top = centrato(alto.top, alto.height, letteraAlto.posto.height);
    Etichetta& conteggioAlto = modello.lblCarteU;
    conteggioPosto(conteggioAlto);
    conteggioAlto.posto.left = letteraAlto.posto.left - 2 - conteggioAlto.posto.width;
    conteggioAlto.posto.top = centrato(alto.top, alto.height, conteggioAlto.posto.height);
    modello.imgGiocaU.posto.left = conteggioAlto.posto.left - 4 - modello.imgGiocaU.posto.width;
    modello.imgGiocaU.posto.top = alto.top;

    aree.imgAreaScarti = {258, 440, 732, 110};
    const Rettangolo& tallone = aree.imgAreaTallone = {152, 440, 104, 110};
    Etichetta& conteggioTallone = modello.lblTallone;
    fissa(conteggioTallone, {0, 0, latoConteggio, latoConteggio},
        {arial12Grassetto, ciano, Allineamento::Centro});
    // In the stock's bottom right corner: left 256 - 2 - 19 = 235, top 550 - 2 - 19 = 529; the bar
    // above it comes out at 241.5 and 454.
    conteggioTallone.posto.left = tallone.right() - 2 - conteggioTallone.posto.width;
    conteggioTallone.posto.top = tallone.bottom() - 2 - conteggioTallone.posto.height;
    Rettangolo& barra = modello.pbTallone.posto;
    barra.width = 6;
    barra.height = 73;
    barra.left = centrato(conteggioTallone.posto.left, conteggioTallone.posto.width, barra.width);
    barra.top = conteggioTallone.posto.top - 2 - barra.height;

    // One indicator row per side.
    disponiIndicatori(modello, 0, 408);
    disponiIndicatori(modello, 1, 890);
}

void etichetteDelPannello(ModelloTavolo& modello)
{
    // scrivi sets the text before automatica sizes the box from it; lblSmazzate and lblScore are
    // sized from whatever text they already hold.
    modello.Label2.scrivi(testiTavolo::mano);
    automatica(modello.Label2, 35, 447, {comic12, nero, Allineamento::Centro});
    modello.lblSmazzata.testo = "1";
    modello.lblSmazzataOmbra.testo = "1";
    // Each shadow sits 2 pixels right and below its yellow twin, here 79,444 against 77,442.
    automatica(modello.lblSmazzataOmbra, 79, 444, {comic1575Grassetto, nero, Allineamento::Centro});
    automatica(modello.lblSmazzata, 77, 442, {comic1575Grassetto, giallo, Allineamento::Centro});
    modello.lblDi.scrivi(testiTavolo::di);
    automatica(modello.lblDi, 93, 448, {comic12, nero, Allineamento::Centro});
    automatica(modello.lblSmazzateOmbra, 120, 444, {comic1575Grassetto, nero});
    automatica(modello.lblSmazzate, 118, 442, {comic1575Grassetto, giallo});
    modello.Label3.scrivi(testiTavolo::turnoDi);
    automatica(modello.Label3, 36, 470, {comic975Grassetto, nero, Allineamento::Centro});
    automatica(modello.lblTurno, 87, 490, {comic12, 0xC00000, Allineamento::Centro});
    // A fixed box with wrapping on, since the phase text may need more than one line.
    fissa(modello.lblFase, {57, 516, 81, 47}, {comic1125Grassetto, 0x800080, Allineamento::Centro});
    modello.lblFase.aCapo = true;
    modello.lblPunti.scrivi(testiTavolo::punti);
    automatica(modello.lblPunti, 67, 565, {comic12, nero, Allineamento::Centro});
    automatica(modello.lblScoreOmbra, 87, 586, {comic1425Grassetto, nero, Allineamento::Centro});
    automatica(modello.lblScore, 86, 585, {comic1425Grassetto, giallo, Allineamento::Centro});

    // Each shadow lies below its yellow label.
    for (Etichetta* etichetta : {&modello.lblSmazzataOmbra, &modello.lblSmazzata, &modello.lblSmazzateOmbra,
             &modello.lblSmazzate, &modello.lblScoreOmbra, &modello.lblScore})
        modello.alza(*etichetta);
}

void etichetteDeiNomi(ModelloTavolo& modello)
{
    // Shared by the top and bottom names, which centre; the left and right names align to their
    // own sides instead.
    const Aspetto nome {comic1125Grassetto, rosso, Allineamento::Centro};
    automatica(modello.lblPosizioneU, 864, 676, nome);
    automatica(modello.lblPosizioneL, 782, 694, {comic1125Grassetto, rosso});
    automatica(modello.lblPosizioneR, 948, 694, {comic1125Grassetto, rosso, Allineamento::Destra});
    automatica(modello.lblPosizione, 864, 712, nome);
    modello.shPosizione = {776, 677, 189, 56};
    modello.shPosizioneBordo = 0x804000;
}

void etichetteDelTallone(ModelloTavolo& modello)
{
    modello.lblCarte.testo = "0";
    automatica(modello.lblCarte, 969, 608, {comic12, ciano});
    modello.Label1.scrivi(testiTavolo::tallone);
    automatica(modello.Label1, 160, 685, {arial825, giallo});
    // Copertura returns empty text for these two labels when the stock is hidden from the viewer.
    riquadro(modello.lblTopTallone, {208, 680, 49, 21}, {arial975Grassetto, 0x008000, Allineamento::Centro},
        0xC0FFC0);
    riquadro(modello.lblDumpTallone, {256, 680, 513, 21}, {arial975Grassetto, nero}, grigioChiaro);
    modello.Label4.scrivi(testiTavolo::azione);
    automatica(modello.Label4, 160, 709, {arial825, giallo});
    riquadro(modello.lblAzione, {208, 704, 561, 24}, {arial12Grassetto, nero}, grigioChiaro);
}

void figureEComandi(ModelloTavolo& modello)
{
    // The three markers get their 54 by 62 size here; disponiAree later moves them by that size.
    constexpr Figura turno {Figura::Elenco::TurnoGiocatore, 1};
    poniFigura(modello.imgGiocaL, {0, 502, 54, 62}, turno, false);
    poniFigura(modello.imgGiocaU, {894, 0, 54, 62}, turno, false);
    poniFigura(modello.imgGiocaR, {964, 502, 54, 62}, turno, false);
    poniFigura(modello.imgMano, {312, 368, 32, 32}, {}, false);
    modelloMarcatore(modello.imgBurracoGioco, {96, 344, 16, 16});
    modelloMarcatore(modello.imgBurracoGiocoAvversario, {128, 344, 16, 16});
    // Slot 0 of imgC is no card: cards are numbered from 1.
    poniFigura(modello.imgC[0], {384, 232, 71, 96}, {}, false);

    modello.pbTallone.suggerimento = ZARVO_DA_TRADURRE("zarvo::FinestraTavolo", "Indicatore Tallone");
    modello.MSFGLog = {8, 621, 135, 111};
    comando(modello.cmdSortAK, {958, 631, 32, 18}, crema,
        ZARVO_DA_TRADURRE("zarvo::FinestraTavolo", "Ordina le carte per Valore"), false);
    comando(modello.cmdSortCP, {958, 649, 32, 19}, crema,
        ZARVO_DA_TRADURRE("zarvo::FinestraTavolo", "Ordina le carte per Seme"), false);
    // The redraw button starts visible, while the two sort buttons start hidden.
    comando(modello.cmdClean, {968, 696, 21, 17}, bianco,
        ZARVO_DA_TRADURRE("zarvo::FinestraTavolo", "Ridisegna il tavolo"), true);
}

} // namespace

void Vista::DisponiTavolo()
{
    Protetto(m_porte.report, posizioneDisponiTavolo, "", [&] {
        // The size comes first: disponiAree places the right marker from larghezzaFinestra.
        m_modello.larghezzaFinestra = 1024;
        m_modello.altezzaFinestra = 768;
        // The turn markers first: the strip rules place them by their size.
        figureEComandi(m_modello);
        etichetteDelPannello(m_modello);
        etichetteDeiNomi(m_modello);
        etichetteDelTallone(m_modello);
        // Last, since the strip rules read the markers' sizes and overwrite their positions.
        disponiAree(m_modello);
    });
}

} // namespace zarvo

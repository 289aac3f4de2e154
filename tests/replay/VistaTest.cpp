/*
 * Tests Vista, the part that turns the game state into the table model: layout and measures, card
 * sprites and pictures, seat labels, hands, sorts, card flights, the deal animation, stock,
 * discards, melds, failure reports, the move log and the text patterns. The VistaTest fixture lays
 * the table out, measures it and loads the card pictures in the same order as the window's load.
 * Each test then sets stato or partita, calls one drawing method and compares positions, levels,
 * pictures and texts in modello. VoloTest swaps in a recording painter to follow each flight frame
 * by frame, while esterno's log records the waits and the event processing. The failure tests give
 * each Vista its own report, so they can check which position was reported.
 */
#include "view/Vista.h"

#include "base/Testi.h"
#include "game/StatoGioco.h"
#include "log/Partita.h"
#include "scoring/Punteggio.h"
#include "support/SessioneDiProva.h"
#include "view/TestiTavolo.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace zarvo;

namespace zarvo {

// gtest finds PrintTo through argument-dependent lookup, so it has to sit in the namespace of
// Rettangolo; failure messages then print the rectangle's four numbers instead of its bytes.
void PrintTo(const Rettangolo& posto, std::ostream* uscita)
{
    *uscita << "(" << posto.left << ", " << posto.top << ", " << posto.width << " x " << posto.height << ")";
}

} // namespace zarvo

namespace {

// Code 53, which the sorts below treat as a joker.
constexpr Carta jolly = 53;

// Card of rank 1..13 and suit 1..4 (hearts, diamonds, clubs, spades) of the first deck.
constexpr Carta c(int valore, int seme = 1)
{
    // Codes go suit by suit, 13 per suit: c(13, 2) = 13 + 13 = 26 and c(1, 4) = 39 + 1 = 40. A
    // second-deck card is the first-deck code plus 54.
    return static_cast<Carta>((seme - 1) * 13 + valore);
}

Mazzo mazzo(const std::vector<int>& carte)
{
    Mazzo risultato;
    for (const int carta : carte)
        risultato.aggiungi(static_cast<Carta>(carta));
    return risultato;
}

// Cards first .. first + n - 1.
Mazzo consecutive(int prima, int n)
{
    Mazzo risultato;
    for (int carta = prima; carta < prima + n; ++carta)
        risultato.aggiungi(static_cast<Carta>(carta));
    return risultato;
}

// The position of each report, in the order the reports were made.
std::vector<int> posizioniSegnalate(const AmbienteSenzaFinestre& esterno)
{
    std::vector<int> posizioni;
    for (const Segnalazione& segnalazione : esterno.report().segnalazioni())
        posizioni.push_back(segnalazione.posizione);
    return posizioni;
}

// A table laid out and loaded as the window's load does it.
class VistaTest : public ::testing::Test, protected test::SessioneDiProva<>
{
protected:
    VistaTest()
        : SessioneDiProva(true)
    {
        // Layout, then measures, then pictures: CalcolaMisure and CaricaImmaginiCarte use what the
        // earlier steps set.
        vista.DisponiTavolo();
        vista.CalcolaMisure();
        vista.CaricaImmaginiCarte();
    }

    // Index 0 is the template sprite, which has a sprite but no picture.
    const Sprite& carta(int k) const { return modello.imgC[static_cast<std::size_t>(k)]; }
    void siedeA(int posizioneMia, int giocatori)
    {
        partita.NumGiocatori = giocatori;
        stato.PosizioneMia = posizioneMia;
        // DerivaPosizioni fills the left, partner and right seats from the viewer's seat and the
        // player count.
        stato.DerivaPosizioni(giocatori);
    }

    // The table's own Vista, so the table's actions and the direct drawing calls work on the same
    // model.
    Vista& vista = tavolo.vista();
};

// ---------------------------------------------------------------- layout

TEST_F(VistaTest, LayoutPutsEveryPlacedElementWhereTheRulesSay)
{
    struct Caso
    {
        const char* nome;
        Rettangolo effettivo;
        Rettangolo atteso;
    };
    // Each expected rectangle is (left, top, width, height); the half pixels come from centring a
    // narrower element.
    const Caso casi[] = {
        {"lblPosL", modello.lblPosL.posto, {5.5, 586, 15, 22}},
        {"lblCarteL", modello.lblCarteL.posto, {3.5, 565, 19, 19}},
        {"imgGiocaL", modello.imgGiocaL.posto, {0, 502, 54, 62}},
        {"lblPosR", modello.lblPosR.posto, {997.5, 586, 15, 22}},
        {"lblCarteR", modello.lblCarteR.posto, {995.5, 565, 19, 19}},
        {"imgGiocaR", modello.imgGiocaR.posto, {964, 502, 54, 62}},
        {"lblPosU", modello.lblPosU.posto, {973, 2, 15, 22}},
        {"lblCarteU", modello.lblCarteU.posto, {952, 3.5, 19, 19}},
        {"imgGiocaU", modello.imgGiocaU.posto, {894, 0, 54, 62}},
        {"lblTallone", modello.lblTallone.posto, {235, 529, 19, 19}},
        {"pbTallone", modello.pbTallone.posto, {241.5, 454, 6, 73}},
        {"imgBurraco(0)", modello.imgBurraco[0].posto, {408, 400, 30, 33}},
        {"imgPozzetto(0)", modello.imgPozzetto[0].posto, {438, 400, 32, 32}},
        {"imgChiusura(0)", modello.imgChiusura[0].posto, {470, 400, 32, 32}},
        {"imgBurraco(1)", modello.imgBurraco[1].posto, {890, 400, 30, 33}},
        {"imgChiusura(1)", modello.imgChiusura[1].posto, {952, 400, 32, 32}},
        {"imgAreaCarte", modello.aree.imgAreaCarte, {152, 552, 800, 120}},
        {"imgAreaScarti", modello.aree.imgAreaScarti, {258, 440, 732, 110}},
        {"imgAreaPlayerU", modello.aree.imgAreaPlayerU, {28, 0, 962, 26}},
        {"lblFase", modello.lblFase.posto, {57, 516, 81, 47}},
        {"lblAzione", modello.lblAzione.posto, {208, 704, 561, 24}},
        {"MSFGLog", modello.MSFGLog, {8, 621, 135, 111}},
        {"cmdSortCP", modello.cmdSortCP.posto, {958, 649, 32, 19}},
    };
    for (const Caso& caso : casi)
        EXPECT_EQ(caso.effettivo, caso.atteso) << caso.nome;

    // The meld points sit 50 pixels left of the burraco indicator, 8 below its top.
    EXPECT_EQ(modello.lblScoreTavolo[0].posto.left, 358);
    EXPECT_EQ(modello.lblScoreTavolo[0].posto.top, 408);
    EXPECT_EQ(modello.lblScoreTavolo[1].posto.left, 840);
    // The window is 1024 x 768, which TieniDentro and the strips of the other hands rely on.
    EXPECT_EQ(modello.larghezzaFinestra, 1024);
    EXPECT_EQ(modello.altezzaFinestra, 768);
    EXPECT_TRUE(esterno.report().segnalazioni().empty());
}

TEST_F(VistaTest, LayoutGivesTheLabelsTheirLookAndInitialTexts)
{
    EXPECT_EQ(modello.Label2.testo, "Mano");
    EXPECT_EQ(modello.lblDi.testo, " di ");
    EXPECT_EQ(modello.lblSmazzata.testo, "1");
    EXPECT_EQ(modello.lblSmazzataOmbra.testo, "1");
    EXPECT_EQ(modello.lblScoreTavolo[1].testo, "0");
    EXPECT_EQ(modello.lblCarte.testo, "0");
    EXPECT_EQ(modello.lblPosR.testo, "X");
    EXPECT_EQ(modello.lblSmazzata.colore, 0xFFFF00u);
    EXPECT_EQ(modello.lblTallone.colore, 0x00FFFFu);
    EXPECT_EQ(modello.lblPosizioneR.allineamento, Allineamento::Destra);
    EXPECT_EQ(modello.lblScore.carattere, (Carattere {"Comic Sans MS", 14.25, true}));
    EXPECT_TRUE(modello.lblFase.aCapo);
    EXPECT_FALSE(modello.lblFase.autoDimensione);
    EXPECT_TRUE(modello.lblTopTallone.bordo);
    EXPECT_FALSE(modello.lblTopTallone.trasparente);
    EXPECT_EQ(modello.lblTopTallone.sfondo, 0xC0FFC0u);
    // The yellow texts cast their shadows.
    EXPECT_LT(modello.lblScoreOmbra.livello, modello.lblScore.livello);
    // A lower level means the shadow is painted under its yellow text.
    EXPECT_LT(modello.lblSmazzateOmbra.livello, modello.lblSmazzate.livello);
    EXPECT_FALSE(modello.cmdSortAK.visibile);
    EXPECT_FALSE(modello.cmdSortCP.visibile);
    EXPECT_TRUE(modello.cmdClean.visibile);
    EXPECT_EQ(modello.cmdSortAK.suggerimento, "Ordina le carte per Valore");
}

// Every one of these values is fixed by the layout and the default face picture of 71 x 96.
TEST_F(VistaTest, LoadMeasuresTheTableAndHidesEverySpriteOnTheStock)
{
    EXPECT_EQ(modello.LarghezzaGiochiNoi, 464);
    EXPECT_EQ(modello.AltezzaGiochiNoi, 385);
    EXPECT_EQ(modello.LarghezzaGiochiLoro, 464);
    EXPECT_EQ(modello.AltezzaGiochiLoro, 385);
    EXPECT_EQ(modello.LarghezzaScarti, 716);
    EXPECT_EQ(modello.colonneLog, (std::array<int, 2> {14, 121}));
    EXPECT_EQ(modello.LarghezzaCarta, 71);
    EXPECT_EQ(modello.AltezzaCarta, 96);
    EXPECT_EQ(modello.CapienzaMano, 54);

    // The template keeps no picture and stays hidden.
    EXPECT_EQ(carta(0).figura, Figura {});
    EXPECT_FALSE(carta(0).visibile);
    // After loading, each card sprite is hidden, has no picture and waits on the stock spot (160,
    // 448) at card size.
    for (int k = 1; k <= ModelloTavolo::numeroCarte; ++k) {
        EXPECT_FALSE(carta(k).visibile) << k;
        EXPECT_EQ(carta(k).figura, Figura {}) << k;
        EXPECT_EQ(carta(k).posto, (Rettangolo {160, 448, 71, 96})) << k;
    }
    // Index 0 of the marker array is the template; one marker is added for each meld that needs
    // one.
    ASSERT_EQ(modello.imgBurracoGioco.size(), 1u);
    EXPECT_EQ(modello.imgBurracoGioco[0].posto, (Rettangolo {96, 344, 16, 16}));
    EXPECT_FALSE(modello.imgBurracoGioco[0].visibile);
}

TEST_F(VistaTest, CardSizeAndHandCapacityFollowTheFacePicture)
{
    struct Caso
    {
        double larghezza;
        double altezza;
        int capienza;
    };
    // CaricaImmaginiCarte takes the card size from the face picture, and the hand capacity goes
    // the other way: 71 wide gives 54 cards, 90 gives 53, 58 gives 55.
    for (const Caso caso : {Caso {71, 96, 54}, Caso {90, 120, 53}, Caso {58, 80, 55}}) {
        modello.larghezzaFaccia = caso.larghezza;
        modello.altezzaFaccia = caso.altezza;
        vista.CaricaImmaginiCarte();
        EXPECT_EQ(modello.LarghezzaCarta, caso.larghezza);
        EXPECT_EQ(modello.AltezzaCarta, caso.altezza);
        EXPECT_EQ(modello.CapienzaMano, caso.capienza) << caso.larghezza;
    }
}

// ---------------------------------------------------------------- sprites

TEST_F(VistaTest, BothDecksShareTheFacesButNotTheBacks)
{
    struct Caso
    {
        int carta;
        int faccia;
        int dorso;
    };
    // The face is the code within its deck, ((k - 1) % 54) + 1: 55 shows face 1, 107 face 53 and
    // 108 face 54. The back is 1 for codes 1..54 and 2 for 55..108.
    const Caso casi[]
        = {{1, 1, 1}, {55, 1, 2}, {53, 53, 1}, {107, 53, 2}, {54, 54, 1}, {108, 54, 2}, {40, 40, 1}};
    for (const Caso& caso : casi) {
        vista.MostraFaccia(caso.carta);
        EXPECT_EQ(carta(caso.carta).figura, (Figura {Figura::Elenco::Faccia, caso.faccia})) << caso.carta;
        vista.MostraDorso(caso.carta);
        EXPECT_EQ(carta(caso.carta).figura, (Figura {Figura::Elenco::Dorso, caso.dorso})) << caso.carta;
    }
}

TEST_F(VistaTest, CodesWithoutASpriteOrPictureAreRunTimeErrors)
{
    // Code 0 has a sprite, the template; codes below 0 or above 108 have none and throw
    // RuntimeError.
    EXPECT_NO_THROW(vista.sprite(0));
    for (const int codice : {-1, 109, 255}) {
        EXPECT_THROW(vista.sprite(codice), RuntimeError) << codice;
        EXPECT_THROW(vista.MostraFaccia(codice), RuntimeError) << codice;
        EXPECT_THROW(vista.MostraDorso(codice), RuntimeError) << codice;
    }
    // The template has a sprite but no picture.
    EXPECT_THROW(vista.MostraFaccia(0), RuntimeError);
    EXPECT_THROW(vista.MostraDorso(0), RuntimeError);
}

TEST_F(VistaTest, KeepInsideMovesTheSpriteBackIntoTheWindowAndRaisesIt)
{
    struct Caso
    {
        double left, top;
        double leftAtteso, topAtteso;
    };
    // Left is clamped to [0, 1024 - 71 - 4 = 949] and top to [0, 768 - 96 = 672]. So (1000, 750)
    // becomes (949, 672), while (953, 672) is already inside and stays.
    const Caso casi[] = {
        {500, 300, 500, 300}, {-45, -70, 0, 0}, {992, 28, 1024 - 71 - 4, 28}, // a margin of 4 on the right
        {300, 700, 300, 768 - 96}, // flush with the bottom
        {1000, 750, 949, 672}, {953, 672, 953, 672}, // exactly inside
    };
    for (const Caso& caso : casi) {
        Sprite& figura = vista.sprite(7);
        figura.posto.left = caso.left;
        figura.posto.top = caso.top;
        const auto livello = figura.livello;
        vista.TieniDentro(figura);
        EXPECT_EQ(figura.posto.left, caso.leftAtteso) << caso.left << "," << caso.top;
        EXPECT_EQ(figura.posto.top, caso.topAtteso) << caso.left << "," << caso.top;
        // Each call raises the sprite, even when it does not move it.
        EXPECT_GT(figura.livello, livello);
    }
}

// ---------------------------------------------------------------- seats

TEST_F(VistaTest, FourPlayersGetTheCompassLettersOfTheirSeats)
{
    struct Caso
    {
        int mia;
        const char* sinistra;
        const char* alto;
        const char* destra;
    };
    // The letters follow the seats: seat 1 N, 2 E, 3 S, 4 O. The left seat is mia % 4 + 1, so the
    // viewer in seat 2 has S on the left, O on top and N on the right.
    const Caso casi[] = {{1, "E", "S", "O"}, {2, "S", "O", "N"}, {3, "O", "N", "E"}, {4, "N", "E", "S"}};
    partita.NumGiocatori = 4;
    partita.NomiGiocatori = Sequence<std::string> {"Nord", "Est", "Sud", "Ovest"};
    for (const Caso& caso : casi) {
        stato.PosizioneMia = caso.mia;
        tavolo.DisegnaPosizioni();
        EXPECT_EQ(modello.lblPosL.testo, caso.sinistra) << caso.mia;
        EXPECT_EQ(modello.lblPosU.testo, caso.alto) << caso.mia;
        EXPECT_EQ(modello.lblPosR.testo, caso.destra) << caso.mia;
        EXPECT_EQ(stato.PosizioneSinistra, caso.mia % 4 + 1);
        EXPECT_EQ(modello.lblPosizione.testo, partita.NomiGiocatori(caso.mia));
        EXPECT_EQ(modello.lblPosizioneL.testo, partita.NomiGiocatori(stato.PosizioneSinistra));
    }
    EXPECT_TRUE(esterno.report().segnalazioni().empty());
}

// With four players only the side names are cut to 16 characters; the viewer's name and the top
// name stay whole.
TEST_F(VistaTest, FourPlayersShowOnlySixteenCharactersOfTheSideNames)
{
    const std::string lungo = "Giocatore_lunghissimo_22";
    partita.NumGiocatori = 4;
    partita.NomeFileBreve = "partita.zrv";
    for (int seat = 1; seat <= 4; ++seat)
        partita.NomiGiocatori(seat) = lungo + std::to_string(seat);
    stato.PosizioneMia = 1;

    tavolo.DisegnaPosizioni();

    EXPECT_EQ(modello.lblPosizione.testo, lungo + "1");
    EXPECT_EQ(modello.lblPosizioneL.testo, "Giocatore_lunghi");
    EXPECT_EQ(modello.lblPosizioneU.testo, lungo + "3");
    EXPECT_EQ(modello.lblPosizioneR.testo, "Giocatore_lunghi");
    // The window title takes the short file name.
    EXPECT_EQ(modello.titolo, "partita.zrv");
}

// With two players the opponent's name stays whole even though it is longer than 16 characters.
TEST_F(VistaTest, TwoPlayersShowTheOpponentOnOneSideOnly)
{
    const std::string avversario = "Un_avversario_dal_nome_lungo";
    struct Caso
    {
        int mia;
        Etichetta ModelloTavolo::*lettera;
        const char* testoLettera;
        Etichetta ModelloTavolo::*nome;
        std::vector<Etichetta ModelloTavolo::*> nascoste;
    };
    // Viewer 1 sees seat 2, whose letter is E, on the left; viewer 2 sees seat 1, N, on the right.
    // The other places are hidden.
    const Caso casi[] = {
        {1, &ModelloTavolo::lblPosL, "E", &ModelloTavolo::lblPosizioneL,
            {&ModelloTavolo::lblPosU, &ModelloTavolo::lblPosR, &ModelloTavolo::lblPosizioneU,
                &ModelloTavolo::lblCarteU, &ModelloTavolo::lblPosizioneR, &ModelloTavolo::lblCarteR}},
        {2, &ModelloTavolo::lblPosR, "N", &ModelloTavolo::lblPosizioneR,
            {&ModelloTavolo::lblPosL, &ModelloTavolo::lblPosU, &ModelloTavolo::lblPosizioneL,
                &ModelloTavolo::lblCarteL, &ModelloTavolo::lblPosizioneU, &ModelloTavolo::lblCarteU}},
    };
    for (const Caso& caso : casi) {
        // A fresh model for each case, so that labels hidden or shown by the previous case cannot
        // make this one pass.
        ModelloTavolo fresco;
        Vista suTavoloNuovo(stato, partita, fresco, esterno.ambiente().vista());
        suTavoloNuovo.DisponiTavolo();
        partita.NumGiocatori = 2;
        partita.NomiGiocatori(1) = caso.mia == 1 ? "Io" : avversario;
        partita.NomiGiocatori(2) = caso.mia == 2 ? "Io" : avversario;
        // Resetting the state clears the seats derived for the previous viewer.
        stato = {};
        stato.PosizioneMia = caso.mia;
        (fresco.*caso.lettera).visibile = false;
        (fresco.*caso.nome).visibile = false;

        stato.DerivaPosizioni(partita.NumGiocatori);
        suTavoloNuovo.DisegnaPosizioni();

        EXPECT_EQ((fresco.*caso.lettera).testo, caso.testoLettera) << caso.mia;
        EXPECT_TRUE((fresco.*caso.lettera).visibile) << caso.mia;
        EXPECT_EQ((fresco.*caso.nome).testo, avversario) << caso.mia;
        EXPECT_TRUE((fresco.*caso.nome).visibile) << caso.mia;
        EXPECT_EQ(fresco.lblPosizione.testo, "Io");
        for (const auto nascosta : caso.nascoste)
            EXPECT_FALSE((fresco.*nascosta).visibile) << caso.mia;
        // With two players there is no partner seat.
        EXPECT_EQ(stato.PosizioneCompagno, 0);
    }
}

// Two players with the viewer in seat 3 match neither table shape: the labels keep their layout
// text "X" and their visibility, and only the title is set.
TEST_F(VistaTest, OtherSeatCombinationsChangeNoLabel)
{
    partita.NumGiocatori = 2;
    partita.NomeFileBreve = "breve.zrv";
    stato.PosizioneMia = 3;

    tavolo.DisegnaPosizioni();

    EXPECT_EQ(modello.lblPosL.testo, "X");
    EXPECT_TRUE(modello.lblPosU.visibile);
    EXPECT_TRUE(modello.lblPosizioneR.visibile);
    EXPECT_EQ(modello.titolo, "breve.zrv");
}

// ---------------------------------------------------------------- hands

TEST_F(VistaTest, ViewersHandFansOutWithAStepThatShrinksAsItGrows)
{
    struct Caso
    {
        int carte;
        int passo;
    };
    // The step falls with the hand size: 52 up to 12 cards, 39 from 13 to 17, 26 from 18 to 26,
    // and 13 from 27 to 53. For 20 cards the last card lies at 173 + 26 * 19 = 667.
    for (const Caso caso : {Caso {1, 52}, Caso {11, 52}, Caso {12, 52}, Caso {13, 39}, Caso {17, 39},
             Caso {18, 26}, Caso {26, 26}, Caso {27, 13}, Caso {53, 13}}) {
        stato.ManoMia = consecutive(1, caso.carte);
        vista.DisegnaMano();
        for (int i = 1; i <= caso.carte; ++i) {
            const Sprite& figura = carta(i);
            EXPECT_EQ(figura.posto.left, 173 + caso.passo * (i - 1)) << caso.carte << " card " << i;
            EXPECT_EQ(figura.posto.top, 570);
            EXPECT_TRUE(figura.visibile);
            EXPECT_EQ(figura.figura, (Figura {Figura::Elenco::Faccia, i}));
            if (i > 1) {
                // Each later card must be at a higher level, since the fan relies on levels to
                // overlap.
                EXPECT_GT(figura.livello, carta(i - 1).livello) << "each card covers the one before";
            }
        }
        // The destination is the place of the last card, where a newly added card would arrive.
        EXPECT_EQ(modello.DestinazioneLeft, 173 + caso.passo * (caso.carte - 1));
        EXPECT_EQ(modello.DestinazioneTop, 570);
    }
}

// The hand holds 60 cards but only CapienzaMano = 54 are laid out; at this size they are all
// placed at the start, 173.
TEST_F(VistaTest, CardsBeyondTheHandsCapacityAreLeftUntouched)
{
    stato.ManoMia = consecutive(1, 60);

    vista.DisegnaMano();

    for (int i = 1; i <= 54; ++i)
        EXPECT_EQ(carta(i).posto.left, 173) << i;
    // The 6 cards past capacity keep the place set at load, on the stock, and no failure is
    // reported.
    for (int i = 55; i <= 60; ++i) {
        EXPECT_FALSE(carta(i).visibile) << i;
        EXPECT_EQ(carta(i).posto.left, 160) << i;
    }
    EXPECT_TRUE(esterno.report().segnalazioni().empty());
}

TEST_F(VistaTest, OtherHandsLieInTheirStripsWithTheRightCardOnTop)
{
    // Seats 2, 3 and 4 are left, partner and right for the viewer in seat 1.
    siedeA(1, 4);
    stato.ManoSinistra = consecutive(10, 3);
    stato.ManoCompagno = consecutive(20, 3);
    stato.ManoDestra = consecutive(30, 3);
    struct Caso
    {
        int seat;
        int primaCarta;
        std::function<Rettangolo(int)> posto;
        int sopra; // index in the hand of the card placed last
    };
    // The left hand runs down a strip at left -45 and the right hand down one at 992, 28 apart;
    // the partner's runs along the top at -70, 13 apart. The left and upper hands have their first
    // card on top, the right hand its last.
    const Caso casi[] = {
        {2, 10,
            [](int i) {
                return Rettangolo {-45, 28.0 * i, 71, 96};
            },
            1},
        {3, 20,
            [](int i) {
                return Rettangolo {28 + 13.0 * i, -70, 71, 96};
            },
            1},
        {4, 30,
            [](int i) {
                return Rettangolo {992, 28.0 * i, 71, 96};
            },
            3},
    };
    for (const Caso& caso : casi) {
        vista.DisegnaAltreMani(caso.seat);
        for (int i = 1; i <= 3; ++i) {
            const Sprite& figura = carta(caso.primaCarta + i - 1);
            EXPECT_EQ(figura.posto, caso.posto(i)) << "seat " << caso.seat << " card " << i;
            EXPECT_TRUE(figura.visibile);
            EXPECT_EQ(figura.figura.elenco, Figura::Elenco::Faccia);
            if (i != caso.sopra) {
                EXPECT_LT(figura.livello, carta(caso.primaCarta + caso.sopra - 1).livello);
            }
        }
    }
}

// With two players, seat 1 is the viewer, 0 and 5 are no seat, and 3 holds no place.
TEST_F(VistaTest, OtherHandsIgnoreTheViewersSeatAndEmptyPlaces)
{
    siedeA(1, 2); // left 2, nobody on top or right
    stato.ManoMia = consecutive(1, 3);
    // With no partner these cards are never drawn, even though the state holds them.
    stato.ManoCompagno = consecutive(20, 3); // a leftover of an earlier rotation

    for (const int seat : {1, 0, 3, 5})
        vista.DisegnaAltreMani(seat);

    for (const int k : {1, 2, 3, 20, 21, 22})
        EXPECT_FALSE(carta(k).visibile) << k;
}

// ---------------------------------------------------------------- sorts

TEST_F(VistaTest, SortByRankPutsJokersLastAndKeepsTheOrderWithinARank)
{
    // The input is in mixed order; the two aces and the two twos come out in the order they had.
    stato.ManoMia = mazzo({c(13, 2), jolly, c(1, 4), c(2, 3), c(1, 1), 54 + c(13, 2), c(2, 1)});

    tavolo.OrdinaPerValore();

    // Within a rank the first-deck king comes before the second-deck one, as in the input, and the
    // joker ends last.
    EXPECT_EQ(stato.ManoMia, mazzo({c(1, 4), c(1, 1), c(2, 3), c(2, 1), c(13, 2), 54 + c(13, 2), jolly}));
    // The joker is the seventh card, so its new place, 173 + 52 * 6, shows the hand was redrawn.
    EXPECT_EQ(carta(jolly).posto.left, 173 + 52 * 6) << "the hand is redrawn";
    EXPECT_TRUE(modello.cmdSortAK.abilitato);
}

TEST_F(VistaTest, SortBySuitPutsJokersFirstAndAfterARankSortGroupsSuitsInRankOrder)
{
    // Jokers first, then suits 1, 2, 4 in order, with the cards inside a suit kept in their input
    // order.
    const Mazzo mano = mazzo({c(9, 4), c(13, 1), 108, c(5, 2), c(1, 1), c(2, 4), jolly, c(7, 1)});
    stato.ManoMia = mano;
    tavolo.OrdinaPerSeme();
    EXPECT_EQ(stato.ManoMia, mazzo({108, jolly, c(13, 1), c(1, 1), c(7, 1), c(5, 2), c(9, 4), c(2, 4)}));
    EXPECT_TRUE(modello.cmdSortCP.abilitato);

    stato.ManoMia = mano;
    // A rank sort first makes the order inside each suit follow rank: the hearts become 1, 7, 13
    // and the spades 2, 9.
    tavolo.OrdinaPerValore();
    tavolo.OrdinaPerSeme();
    EXPECT_EQ(stato.ManoMia, mazzo({108, jolly, c(1, 1), c(7, 1), c(13, 1), c(5, 2), c(2, 4), c(9, 4)}));
}

// Both sorts must re-enable their buttons even when there is nothing to move.
TEST_F(VistaTest, SortingAnEmptyHandChangesNothingAndEnablesTheButtonAgain)
{
    tavolo.OrdinaPerValore();
    tavolo.OrdinaPerSeme();

    EXPECT_TRUE(stato.ManoMia.vuota());
    EXPECT_TRUE(modello.cmdSortAK.abilitato);
    EXPECT_TRUE(modello.cmdSortCP.abilitato);
    EXPECT_TRUE(esterno.report().segnalazioni().empty());
}

// ---------------------------------------------------------------- the flight

// Records the flight as the painter sees it, and the sprite's state at each call.
class PittoreRegistrato : public PittoreVolo
{
public:
    // A point compares by value, so whole frame lists can be checked with EXPECT_EQ.
    struct Punto
    {
        double left;
        double top;
        bool operator==(const Punto&) const = default;
    };
    struct Volo
    {
        int carta = 0;
        Punto partenza;
        std::vector<Punto> fotogrammi;
        // Stays true only if the card's sprite was hidden at every frame, i.e. the painter alone
        // drew the card in flight.
        bool spriteNascostoNeiFotogrammi = true;
        bool finito = false;
    };

    explicit PittoreRegistrato(const ModelloTavolo& modello)
        : m_modello(modello)
    { }

    // Called as each flight starts, before the sprite is hidden.
    std::function<void(int carta)> allInizio;

    // The hook runs before the flight is recorded, so it sees the model as the previous flight
    // left it.
    void InizioVolo(int carta, double left, double top) override
    {
        if (allInizio)
            allInizio(carta);
        voli.push_back({carta, {left, top}, {}, true, false});
    }
    void Fotogramma(double left, double top) override
    {
        // A frame always belongs to the flight started last; a frame with no flight started would
        // index an empty vector.
        Volo& volo = voli.back();
        volo.fotogrammi.push_back({left, top});
        volo.spriteNascostoNeiFotogrammi = volo.spriteNascostoNeiFotogrammi
            && !m_modello.imgC[static_cast<std::size_t>(volo.carta)].visibile;
    }
    void FineVolo() override { voli.back().finito = true; }

    std::vector<Volo> voli;

private:
    // Held by reference: the model must outlive the painter, as the fixture's member order
    // ensures.
    const ModelloTavolo& m_modello;
};

class VoloTest : public VistaTest
{
protected:
    // Members are built in declaration order: the painter, then the environment that uses it, then
    // the Vista drawing through that environment. Calls on the plain vista still go through
    // esterno's painter, which logs Volo, FineVolo and the frame count.
    PittoreRegistrato pittore {modello};
    Ambiente ambiente {
        esterno.ambiente().attese, esterno.ambiente().finestre, pittore, esterno.ambiente().report};
    Vista vistaConPittore {stato, partita, modello, ambiente.vista()};
};

TEST_F(VoloTest, CardZeroDoesNotFly)
{
    // Card 0, the template, neither flies nor asks anything of the outside.
    vistaConPittore.MuoviCarta(0, 100, 100, 60);

    EXPECT_TRUE(pittore.voli.empty());
    EXPECT_TRUE(esterno.registro().empty());
    EXPECT_FALSE(carta(0).visibile);
}

TEST_F(VoloTest, SixtyStepsOverSixHundredPixelsMoveTenPixelsAFrame)
{
    Sprite& figura = vista.sprite(12);
    figura.posto.left = 100;
    figura.posto.top = 448;
    figura.visibile = true;

    // The second argument is the target top and the third the target left, as the final place
    // (700, 448) shows.
    vistaConPittore.MuoviCarta(12, 448, 700, 60);

    ASSERT_EQ(pittore.voli.size(), 1u);
    const auto& volo = pittore.voli[0];
    EXPECT_EQ(volo.partenza, (PittoreRegistrato::Punto {100, 448}));
    ASSERT_EQ(volo.fotogrammi.size(), 60u);
    for (std::size_t i = 0; i < volo.fotogrammi.size(); ++i) {
        // 600 pixels in 60 frames: frame i + 1 lies at 100 + 10 * (i + 1), and the last at 700.
        EXPECT_DOUBLE_EQ(volo.fotogrammi[i].left, 100 + 10.0 * static_cast<double>(i + 1)) << i;
        EXPECT_EQ(volo.fotogrammi[i].top, 448);
    }
    EXPECT_TRUE(volo.spriteNascostoNeiFotogrammi);
    EXPECT_TRUE(volo.finito);
    EXPECT_EQ(figura.posto.left, 700);
    EXPECT_TRUE(figura.visibile);

    std::vector<std::string> atteso {"ElaboraEventi"};
    atteso.insert(atteso.end(), 60, "PausaPrecisa 3");
    // Events are processed once, before the frames, and each frame is followed by a precise
    // 3-millisecond wait.
    EXPECT_EQ(esterno.registro(), atteso);
}

TEST_F(VoloTest, FractionalIncrementsAccumulateToTheTarget)
{
    Sprite& figura = vista.sprite(5);
    figura.posto.left = 0;
    figura.posto.top = 10;

    // From (0, 10) to left 10, top 0 in 3 steps, each step adds 10/3 to left and takes 10/3 from
    // top; the thirds must add up to the target exactly.
    vistaConPittore.MuoviCarta(5, 0, 10, 3);

    const auto& fotogrammi = pittore.voli.at(0).fotogrammi;
    ASSERT_EQ(fotogrammi.size(), 3u);
    EXPECT_NEAR(fotogrammi[0].left, 10.0 / 3, 1e-9);
    EXPECT_NEAR(fotogrammi[1].top, 10 - 20.0 / 3, 1e-9);
    EXPECT_NEAR(fotogrammi[2].left, 10, 1e-9);
    EXPECT_NEAR(fotogrammi[2].top, 0, 1e-9);
}

TEST_F(VoloTest, ZeroStepsJumpToTheTargetWithoutFrames)
{
    Sprite& figura = vista.sprite(108);
    figura.posto.left = 40;
    figura.posto.top = 50;

    vista.MuoviCarta(108, 570, 173, 0);

    // With no steps the flight still starts, processes events and ends, but has no frames.
    EXPECT_EQ(esterno.registro(), (std::vector<std::string> {"Volo 108 40 50", "ElaboraEventi", "FineVolo"}));
    EXPECT_EQ(esterno.fotogrammi(), 0);
    EXPECT_EQ(figura.posto.left, 173);
    EXPECT_EQ(figura.posto.top, 570);
    EXPECT_TRUE(figura.visibile);
}

TEST_F(VoloTest, ACardWithoutASpriteIsReportedAndNothingFlies)
{
    // Code 109 has no sprite: the flight is reported at position 130 and the painter is never
    // called.
    vistaConPittore.MuoviCarta(109, 0, 0, 60);

    EXPECT_EQ(posizioniSegnalate(esterno), std::vector<int> {130});
    EXPECT_TRUE(pittore.voli.empty());
}

// ---------------------------------------------------------------- the deal

class AnimaDistribuzioneTest : public VoloTest
{
protected:
    // The hands as the deal leaves them, their cards still face up on the stock.
    void distribuisci(int mia, int giocatori)
    {
        // The viewer's hand is codes 1..11; left, partner and right get 12..22, 23..33 and 34..44,
        // and only for seats that exist.
        siedeA(mia, giocatori);
        stato.ManoMia = consecutive(1, 11);
        Mazzo* altre[] = {&stato.ManoSinistra, &stato.ManoCompagno, &stato.ManoDestra};
        const int posti[] = {stato.PosizioneSinistra, stato.PosizioneCompagno, stato.PosizioneDestra};
        for (int p = 0; p < 3; ++p) {
            if (posti[p] > 0)
                *altre[p] = consecutive(12 + 11 * p, 11);
        }
        // All 44 cards start face up and visible, as the deal leaves them on the stock.
        for (int k = 1; k <= 44; ++k) {
            vista.MostraFaccia(k);
            vista.sprite(k).visibile = true;
        }
        // The setup calls are cleared, so the log holds only the animation's own calls.
        esterno.svuotaRegistro();
    }
};

TEST_F(AnimaDistribuzioneTest, FourPlayersGetOneCardEachPerPassThenTheirHandsFaceUp)
{
    distribuisci(1, 4);
    std::vector<std::string> dorsiAlSecondoPasso;
    // Taken at the start of the second pass, after each other hand has got its first card.
    pittore.allInizio = [&](int k) {
        if (k == 2) {
            for (const int precedente : {12, 23, 34}) {
                const Sprite& figura = carta(precedente);
                dorsiAlSecondoPasso.push_back(std::to_string(precedente) + " "
                    + std::to_string(static_cast<int>(figura.posto.left)) + ","
                    + std::to_string(static_cast<int>(figura.posto.top))
                    + (figura.figura.elenco == Figura::Elenco::Dorso ? " back" : " face"));
            }
        }
    };

    vistaConPittore.AnimaDistribuzione();

    ASSERT_EQ(pittore.voli.size(), 44u);
    for (int i = 1; i <= 11; ++i) {
        // Each pass makes four flights in turn: viewer, left, partner, right.
        const auto* volo = &pittore.voli[static_cast<std::size_t>(4 * (i - 1))];
        struct Atteso
        {
            int carta;
            std::size_t passi;
            PittoreRegistrato::Punto arrivo;
        };
        // The viewer's card takes 30 steps to its place in the fan; the others take 60 steps each,
        // to (0, 14i), (28 + 14i, 0) and (947, 14i).
        const Atteso attesi[] = {
            {i, 30, {173 + 52.0 * (i - 1), 570}},
            {11 + i, 60, {0, 14.0 * i}},
            {22 + i, 60, {28 + 14.0 * i, 0}},
            {33 + i, 60, {947, 14.0 * i}},
        };
        for (const Atteso& atteso : attesi) {
            EXPECT_EQ(volo->carta, atteso.carta);
            ASSERT_EQ(volo->fotogrammi.size(), atteso.passi) << atteso.carta;
            EXPECT_NEAR(volo->fotogrammi.back().left, atteso.arrivo.left, 1e-9) << atteso.carta;
            EXPECT_NEAR(volo->fotogrammi.back().top, atteso.arrivo.top, 1e-9) << atteso.carta;
            ++volo;
        }
    }
    // Between passes the other players' cards lie face down, mostly out of sight.
    EXPECT_EQ(dorsiAlSecondoPasso,
        (std::vector<std::string> {"12 -53,14 back", "23 42,-78 back", "34 1000,14 back"}));

    // Once all passes are done the hands are redrawn in their strips, as DisegnaAltreMani places
    // them, with the right hand face up.
    for (int i = 1; i <= 11; ++i) {
        EXPECT_EQ(carta(i).posto, (Rettangolo {173 + 52.0 * (i - 1), 570, 71, 96}));
        EXPECT_EQ(carta(11 + i).posto, (Rettangolo {-45, 28.0 * i, 71, 96}));
        EXPECT_EQ(carta(22 + i).posto, (Rettangolo {28 + 13.0 * i, -70, 71, 96}));
        EXPECT_EQ(carta(33 + i).posto, (Rettangolo {992, 28.0 * i, 71, 96}));
        EXPECT_EQ(carta(33 + i).figura.elenco, Figura::Elenco::Faccia);
    }
    EXPECT_EQ(modello.lblCarteL.testo, "11");
    EXPECT_EQ(modello.lblCarteU.testo, "11");
    EXPECT_EQ(modello.lblCarteR.testo, "11");
    EXPECT_TRUE(esterno.report().segnalazioni().empty());
}

TEST_F(AnimaDistribuzioneTest, EveryFlightIsFollowedByAFiftyMillisecondPreciseWait)
{
    distribuisci(1, 4);

    vista.AnimaDistribuzione();

    // Each flight starts from the stock at (160, 448); 30 frames for the viewer's card and then a
    // 50-millisecond precise wait before the next card flies.
    std::vector<std::string> primaCarta {"Volo 1 160 448", "ElaboraEventi"};
    primaCarta.insert(primaCarta.end(), 30, "PausaPrecisa 3");
    primaCarta.insert(primaCarta.end(), {"FineVolo", "PausaPrecisa 50", "Volo 12 160 448"});
    const auto& registro = esterno.registro();
    ASSERT_GE(registro.size(), primaCarta.size());
    EXPECT_EQ(
        std::vector<std::string>(registro.begin(), registro.begin() + static_cast<long>(primaCarta.size())),
        primaCarta);
    // One 50-millisecond wait after each of the 44 flights.
    EXPECT_EQ(std::count(registro.begin(), registro.end(), "PausaPrecisa 50"), 44);
    // Only precise waits: fast mode must not shorten the deal.
    EXPECT_TRUE(std::none_of(registro.begin(), registro.end(),
        [](const std::string& riga) { return riga.starts_with("Pausa "); }));
}

TEST_F(AnimaDistribuzioneTest, TwoPlayersDealTheOpponentToTheLeftOrTheRight)
{
    struct Caso
    {
        int mia;
        int primaCartaAvversario;
        Rettangolo posto;
        Etichetta ModelloTavolo::*conteggio;
    };
    // Viewer 1 has the opponent on the left, holding cards 12..22; viewer 2 has it on the right,
    // where the fixture puts cards 34..44.
    const Caso casi[] = {
        {1, 12, {-45, 28, 71, 96}, &ModelloTavolo::lblCarteL},
        {2, 34, {992, 28, 71, 96}, &ModelloTavolo::lblCarteR},
    };
    for (const Caso& caso : casi) {
        // The state and the recorded flights are reset, so the second case is not counted on top
        // of the first.
        stato = {};
        pittore.voli.clear();
        distribuisci(caso.mia, 2);

        vistaConPittore.AnimaDistribuzione();

        // Only two hands are dealt: 11 passes of 2 flights.
        EXPECT_EQ(pittore.voli.size(), 22u) << caso.mia;
        EXPECT_EQ(carta(caso.primaCartaAvversario).posto, caso.posto) << caso.mia;
        EXPECT_EQ((modello.*caso.conteggio).testo, "11") << caso.mia;
    }
}

// The number of passes follows the viewer's hand, so an empty one deals nothing even when the left
// hand is full.
TEST_F(AnimaDistribuzioneTest, AnEmptyViewersHandDealsNothing)
{
    siedeA(1, 4);
    stato.ManoSinistra = consecutive(12, 11);

    vistaConPittore.AnimaDistribuzione();

    EXPECT_TRUE(pittore.voli.empty());
    EXPECT_TRUE(esterno.registro().empty());
}

// ---------------------------------------------------------------- stock and discards

TEST_F(VistaTest, StockIsOneFaceUpPileAndItsCountShowsBelowAFullDeck)
{
    modello.lblTallone.testo = "prima";
    // A full deck of 108 cards leaves the count label as it was.
    stato.Tallone = consecutive(1, 108);
    vista.DisegnaTallone();
    EXPECT_EQ(modello.lblTallone.testo, "prima") << "a whole deck keeps the label";
    for (int k = 1; k <= 108; ++k) {
        EXPECT_EQ(carta(k).posto, (Rettangolo {160, 448, 71, 96}));
        EXPECT_TRUE(carta(k).visibile);
    }
    // The last card of the stock is its top card and is placed last, so it lies uppermost.
    EXPECT_GT(carta(108).livello, carta(1).livello) << "the top of the stock is uppermost";

    stato.Tallone = consecutive(1, 41);
    vista.DisegnaTallone();
    // With 41 cards the count shows "41", raised above the top card.
    EXPECT_EQ(modello.lblTallone.testo, "41");
    EXPECT_GT(modello.lblTallone.livello, carta(41).livello);
}

TEST_F(VistaTest, DiscardPileKeepsItsStepUntilItWouldRunPastTheArea)
{
    struct Caso
    {
        int carte;
        int passo;
    };
    // The pile starts at 266 with a step of 20 up to 35 cards, then narrows so the pile fits: 36
    // cards use 18, 50 use 13, 108 use 6.
    for (const Caso caso :
        {Caso {1, 20}, Caso {2, 20}, Caso {35, 20}, Caso {36, 18}, Caso {50, 13}, Caso {108, 6}}) {
        stato.Scarti = consecutive(1, caso.carte);
        vista.DisegnaScarti();
        for (int i = 1; i <= caso.carte; ++i) {
            ASSERT_EQ(carta(i).posto.left, 266 + caso.passo * (i - 1)) << caso.carte << " card " << i;
            EXPECT_EQ(carta(i).posto.top, 448);
            EXPECT_TRUE(carta(i).visibile);
        }
        // Greater or equal, since with one card the first and the newest discard are the same
        // card.
        EXPECT_GE(carta(caso.carte).livello, carta(1).livello) << "the newest discard lies on top";
    }
}

// ---------------------------------------------------------------- melds

struct Giochi
{
    // Each meld's cards from slot 1.
    static GrigliaGiochi di(const std::vector<std::vector<int>>& giochi)
    {
        // Each inner list is one meld, its cards filling slots 1, 2, ...; an empty list adds a
        // meld with no cards.
        GrigliaGiochi griglia;
        for (const auto& carte : giochi) {
            const int gioco = griglia.aggiungi();
            for (std::size_t slot = 0; slot < carte.size(); ++slot)
                griglia(static_cast<int>(slot) + 1, gioco) = static_cast<Carta>(carte[slot]);
        }
        return griglia;
    }

    // m melds of n cards each, cards numbered on from the first.
    static GrigliaGiochi uguali(int m, int n, int prima = 1)
    {
        // uguali(2, 3) gives {1, 2, 3} and {4, 5, 6}; prima moves the numbering so the two sides
        // use different cards.
        std::vector<std::vector<int>> giochi;
        for (int j = 0; j < m; ++j) {
            giochi.emplace_back();
            for (int r = 0; r < n; ++r)
                giochi.back().push_back(prima++);
        }
        return di(giochi);
    }
};

TEST_F(VistaTest, MeldColumnsStandApartUntilSixThenOverlap)
{
    struct Caso
    {
        int giochi;
        int dx;
    };
    // Our melds start at left 36 and theirs at 518, both at top 44. Columns are 73 apart for up to
    // 6 melds, then narrow: 66 for 7 and 44 for 10.
    for (const Caso caso : {Caso {1, 73}, Caso {6, 73}, Caso {7, 66}, Caso {10, 44}}) {
        stato.GiochiNoi = Giochi::uguali(caso.giochi, 3);
        stato.GiochiLoro = Giochi::uguali(caso.giochi, 3, 50);
        vista.DisegnaGiochiNoi();
        vista.DisegnaGiochiLoro();
        for (int j = 1; j <= caso.giochi; ++j) {
            const int primaNoi = 1 + 3 * (j - 1);
            EXPECT_EQ(carta(primaNoi).posto.left, 36 + caso.dx * (j - 1))
                << caso.giochi << " melds, meld " << j;
            EXPECT_EQ(carta(primaNoi).posto.top, 44);
            // The first card of their meld j is 50 + 3 * (j - 1), because their numbering starts
            // at 50.
            EXPECT_EQ(carta(50 + 3 * (j - 1)).posto.left, 518 + caso.dx * (j - 1));
        }
    }
}

TEST_F(VistaTest, MeldRowsNarrowSoThatTheLongestMeldFits)
{
    struct Caso
    {
        int carte;
        int dy;
    };
    // The step between rows is 28 while the longest meld has up to 11 cards, then 26 for 12 and 22
    // for 14.
    for (const Caso caso : {Caso {1, 28}, Caso {11, 28}, Caso {12, 26}, Caso {14, 22}}) {
        // A short meld beside the long one follows the same row step.
        stato.GiochiNoi = Giochi::di({{60, 61}, {}});
        for (int r = 1; r <= caso.carte; ++r)
            stato.GiochiNoi(r, 2) = static_cast<Carta>(r);
        vista.DisegnaGiochiNoi();
        for (int r = 1; r <= caso.carte; ++r) {
            EXPECT_EQ(carta(r).posto.top, 44 + caso.dy * (r - 1)) << caso.carte << " cards, slot " << r;
            EXPECT_EQ(carta(r).posto.left, 36 + 73);
        }
        EXPECT_EQ(carta(61).posto.top, 44 + caso.dy);
    }
}

TEST_F(VistaTest, OnlyAMeldOfSevenCardsGetsAMarkerAndABonus)
{
    struct Caso
    {
        const char* nome;
        std::vector<int> carte;
        bool burraco;
        int figura;
        int premio;
    };
    // Fewer than seven cards get no marker. Seven naturals get picture 1 and 200; eight cards with
    // a joker get picture 16 and 150; six naturals and a joker get picture 2 and 100.
    const Caso casi[] = {
        {"six naturals", {c(13), c(12), c(11), c(10), c(9), c(8)}, false, 0, 0},
        {"seven naturals", {c(13), c(12), c(11), c(10), c(9), c(8), c(7)}, true, 1, 200},
        {"seven naturals and a joker", {c(13), c(12), c(11), c(10), c(9), c(8), c(7), jolly}, true, 16, 150},
        {"six naturals and a joker", {c(13), c(12), c(11), jolly, c(9), c(8), c(7)}, true, 2, 100},
    };
    for (const Caso& caso : casi) {
        // A fresh, fully loaded model for each case, so markers added by earlier cases do not
        // change the array sizes checked here.
        ModelloTavolo fresco;
        Vista suTavoloNuovo(stato, partita, fresco, esterno.ambiente().vista());
        suTavoloNuovo.DisponiTavolo();
        suTavoloNuovo.CalcolaMisure();
        suTavoloNuovo.CaricaImmaginiCarte();
        // The meld under test is the second, so that its marker's column is not the first.
        stato.GiochiLoro = Giochi::di({{c(3, 2), c(4, 2), c(5, 2)}, caso.carte});

        suTavoloNuovo.DisegnaGiochiLoro();

        // The 15 counts the first meld of three cards; the second adds its card points and its
        // bonus.
        int punti = 15;
        for (const int k : caso.carte)
            punti += PuntiCarta(static_cast<Carta>(k));
        EXPECT_EQ(fresco.lblScoreTavolo[1].testo, std::to_string(punti + caso.premio)) << caso.nome;
        EXPECT_EQ(fresco.lblScoreTavolo[0].testo, "0") << caso.nome;
        // The template plus one marker for each of the two melds; the first meld's marker stays
        // hidden.
        ASSERT_EQ(fresco.imgBurracoGiocoAvversario.size(), 3u) << caso.nome;
        EXPECT_FALSE(fresco.imgBurracoGiocoAvversario[1].visibile) << caso.nome;
        const Sprite& marcatore = fresco.imgBurracoGiocoAvversario[2];
        EXPECT_EQ(marcatore.visibile, caso.burraco) << caso.nome;
        if (caso.burraco) {
            EXPECT_EQ(marcatore.figura, (Figura {Figura::Elenco::Varie, caso.figura})) << caso.nome;
            // 518 + 73 is the second column; the marker sits 27.5 further right, at top 28.
            EXPECT_EQ(marcatore.posto, (Rettangolo {518 + 73 + 27.5, 28, 16, 16})) << caso.nome;
        }
        EXPECT_EQ(fresco.imgBurracoGioco.size(), 1u) << "the other side's markers stay as they were";
    }
}

TEST_F(VistaTest, ASideWithNoMeldShowsZeroAndDrawsNothing)
{
    // A stale score, which must go back to "0".
    modello.lblScoreTavolo[0].testo = "265";

    vista.DisegnaGiochiNoi();

    EXPECT_EQ(modello.lblScoreTavolo[0].testo, "0");
    // No marker is added and no card is shown.
    EXPECT_EQ(modello.imgBurracoGioco.size(), 1u);
    for (int k = 1; k <= 108; ++k)
        EXPECT_FALSE(carta(k).visibile);
}

TEST_F(VistaTest, AMarkerShownEarlierStaysWhenItsMeldIsRedrawn)
{
    stato.GiochiNoi = Giochi::uguali(1, 7);
    vista.DisegnaGiochiNoi();
    // Marker 1 becomes visible for a meld of seven.
    ASSERT_TRUE(modello.imgBurracoGioco.at(1).visibile);

    stato.GiochiNoi = Giochi::uguali(2, 3);
    vista.DisegnaGiochiNoi();

    // Redrawing with shorter melds leaves marker 1 visible, while marker 2, newly added, stays
    // hidden.
    EXPECT_TRUE(modello.imgBurracoGioco.at(1).visibile);
    EXPECT_FALSE(modello.imgBurracoGioco.at(2).visibile);
}

// ---------------------------------------------------------------- failures

TEST_F(VistaTest, EachDrawingReportsItsOwnPositionAndKeepsWhatItDrewBefore)
{
    struct Caso
    {
        const char* nome;
        std::function<void()> prepara;
        std::function<void(Vista&)> disegna;
        int posizione;
    };
    // Each case puts a bad code after or among good ones. The drawing reports it once, at its own
    // position (stock 108, hand 113, discards 118, melds 116, left hand 114, deal 115), and stops
    // there: card 1, drawn earlier, stays visible and card 4, due later, stays hidden. The left
    // hand is laid from its last card back, which is why 1 is drawn and 4 is not.
    const Caso casi[] = {
        {"stock",
            [&] {
                stato.Tallone = mazzo({1, 2, 0, 4});
            },
            [](Vista& v) { v.DisegnaTallone(); }, 108},
        {"hand",
            [&] {
                stato.ManoMia = mazzo({1, 2, 200, 4});
            },
            [](Vista& v) { v.DisegnaMano(); }, 113},
        {"discards",
            [&] {
                stato.Scarti = mazzo({1, 2, 109, 4});
            },
            [](Vista& v) { v.DisegnaScarti(); }, 118},
        {"melds",
            [&] {
                stato.GiochiNoi = Giochi::di({{1, 2, 150, 4}});
            },
            [](Vista& v) { v.DisegnaGiochiNoi(); }, 116},
        {"left hand",
            [&] {
                siedeA(1, 4);
                stato.ManoSinistra = mazzo({4, 0, 2, 1});
            },
            [](Vista& v) { v.DisegnaAltreMani(2); }, 114},
        {"deal, short hand",
            [&] {
                // The viewer's hand has only two cards while each pass expects more to deal, which
                // the deal reports.
                stato.ManoMia = mazzo({1, 2});
            },
            [](Vista& v) { v.AnimaDistribuzione(); }, 115},
    };
    for (const Caso& caso : casi) {
        // The state, the markers and the card visibility are reset, so each case starts from the
        // same table.
        stato = {};
        modello.imgBurracoGioco.resize(1);
        for (int k = 1; k <= 108; ++k)
            modello.imgC[static_cast<std::size_t>(k)].visibile = false;
        // A report for this case alone, so the count of one is not affected by reports from other
        // cases.
        CollectingErrorReport report;
        Ambiente ambiente {
            esterno.ambiente().attese, esterno.ambiente().finestre, esterno.ambiente().pittore, report};
        Vista conReport(stato, partita, modello, ambiente.vista());
        caso.prepara();

        caso.disegna(conReport);

        ASSERT_EQ(report.segnalazioni().size(), 1u) << caso.nome;
        EXPECT_EQ(report.segnalazioni()[0].posizione, caso.posizione) << caso.nome;
        EXPECT_TRUE(carta(1).visibile) << caso.nome;
        EXPECT_FALSE(carta(4).visibile) << caso.nome;
    }
}

// ---------------------------------------------------------------- move grid

TEST_F(VistaTest, LogRowsKeepTheirTextAndAnIconOnlyForKindsOneToEight)
{
    static constexpr ModelloTesto riga {"riga %1"};
    // Each pair is a kind and the icon it should get: kinds 1 to 8 keep their own number, while 0,
    // 9 and negative kinds get icon 0.
    const std::pair<int, int> tipi[] = {{1, 1}, {6, 6}, {8, 8}, {0, 0}, {9, 0}, {-3, 0}};
    for (const auto& [tipo, icona] : tipi)
        vista.Log(riga, tipo, Cifre(tipo));

    ASSERT_EQ(modello.righeLog.size(), std::size(tipi));
    for (std::size_t i = 0; i < std::size(tipi); ++i) {
        EXPECT_EQ(modello.righeLog[i].testo, "riga " + std::to_string(tipi[i].first));
        EXPECT_EQ(modello.righeLog[i].icona, tipi[i].second);
        // The row keeps its pattern in forma, so Pezzi can take the piece back out of the written
        // text.
        EXPECT_EQ(Pezzi(modello.righeLog[i].testo, *modello.righeLog[i].forma)->at(0),
            std::to_string(tipi[i].first));
    }

    vista.SvuotaLog();
    EXPECT_TRUE(modello.righeLog.empty());
    // A pattern with no piece writes its fixed text.
    vista.Log(testiTavolo::presaDalTallone, 1);
    ASSERT_EQ(modello.righeLog.size(), 1u);
    EXPECT_EQ(modello.righeLog[0].testo, "Presa dal tallone");
}

// ---------------------------------------------------------------- texts a viewer translates

TEST(FormaTestoTest, WritesThePatternWithItsPiecesAndFindsThemAgain)
{
    static constexpr ModelloTesto scartato {"%1 ha scartato"}, cambio {"%1 cambia posto con %2"},
        rovescio {"%2 dopo %1"}, totali {"%1 a %2"}, fisso {"Tallone"}, passa {"Il gioco passa a %1"},
        inizio {"Inizio"};
    struct Caso
    {
        const ModelloTesto& modello;
        std::string primo, secondo, atteso;
    };
    // %1 and %2 are replaced by the first and second piece wherever they stand, so "%2 dopo %1"
    // writes the second piece first. A pattern with no %2 ignores the second piece, and one with
    // no %1 ignores the first.
    const Caso casi[] = {
        {scartato, "Nonna", "", "Nonna ha scartato"},
        {cambio, "Zio", "Zia", "Zio cambia posto con Zia"},
        {rovescio, "uno", "due", "due dopo uno"},
        // A piece is never read as a pattern, and a lone % stays.
        {totali, "%2", "100%", "%2 a 100%"},
        {fisso, "", "", "Tallone"},
        {passa, "", "", "Il gioco passa a "},
    };
    for (const Caso& caso : casi) {
        Etichetta etichetta;
        // A text longer than any result, so a tail left over from it would show.
        etichetta.testo = "un testo pi\xF9 lungo di quello che viene dopo";
        etichetta.scrivi(caso.modello, caso.primo, caso.secondo);
        EXPECT_EQ(etichetta.testo, caso.atteso) << caso.modello.testo();
        const auto pezzi = Pezzi(etichetta.testo, *etichetta.forma);
        ASSERT_TRUE(pezzi) << caso.modello.testo();
        EXPECT_EQ((*pezzi)[0], caso.primo) << caso.modello.testo();
        EXPECT_EQ((*pezzi)[1], caso.secondo) << caso.modello.testo();
    }

    // A text written since without its pattern has no pieces in it.
    for (const std::string_view scritto : {"", "Iniziox", "xInizio", "12"})
        EXPECT_FALSE(Pezzi(scritto, inizio)) << scritto;
    EXPECT_FALSE(Pezzi("Nonna ha pescato", scartato));
    EXPECT_FALSE(Pezzi("Zio e Zia", cambio));
    // A name holding the pattern's words splits otherwise, and makes the same text again.
    std::string testo;
    // The first piece itself holds " cambia posto con ", so Pezzi may cut the text in a different
    // place. Writing its pieces back must still give the same text.
    Scrivi(testo, cambio, "A cambia posto con B", "C");
    const auto pezzi = Pezzi(testo, cambio);
    ASSERT_TRUE(pezzi);
    std::string rifatto;
    Scrivi(rifatto, cambio, (*pezzi)[0], (*pezzi)[1]);
    EXPECT_EQ(rifatto, testo);
}

} // namespace

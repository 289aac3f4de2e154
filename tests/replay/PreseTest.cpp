/*
 * Tests the two drawing handlers on a ready test table: a draw from the stock and a pick-up of the
 * discard pile. Each test checks where the card or pile ends up in the taker's hand, the count
 * labels, the hand pointer's picture and rectangle, the flight target the environment receives,
 * and the timing of the pauses, which the environment's durantePausa hook records. The failure
 * cases check how far each handler got before its report: in each of them the log row is already
 * written, while the action label changes only once the seat is valid.
 */
#include "support/TavolaDiProva.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace zarvo;

namespace {

using test::Tavola;

// The expected hand pointer: a picture index in the Varie list and its rectangle.
struct Puntatore
{
    int figura;
    Rettangolo posto;
};

} // namespace

TEST(RicevoPresaTalloneTest, TheCardFliesToTheEndOfTheHandOfEachPlace)
{
    // The top card lies on the stock at (160, 448), 71 x 96; every hand has 11
    // cards, so the drawn card is the twelfth.
    struct Caso
    {
        // Each case gives the seat, that place's hand and count label, where the flight must land,
        // and the expected pointer.
        int seat;
        const Mazzo StatoGioco::*mano;
        Etichetta ModelloTavolo::*conta;
        double arrivoTop, arrivoLeft;
        Puntatore puntatore;
    };
    // The twelfth card lands 14 pixels per card along the hand. The bottom hand gets left 152 +
    // 168 = 320 and the top hand left 28 + 168 = 196; the side hands get top 168, and the right
    // one left 992 + 26 - 71 = 947.
    const Caso casi[] = {
        {1, &StatoGioco::ManoMia, &ModelloTavolo::lblCarte, 552, 152 + 14 * 12, {6, {187.5, 515.2, 16, 16}}},
        {2, &StatoGioco::ManoSinistra, &ModelloTavolo::lblCarteL, 14 * 12, 0, {5, {74.7, 455, 135, 82}}},
        {3, &StatoGioco::ManoCompagno, &ModelloTavolo::lblCarteU, 0, 28 + 14 * 12,
            {4, {154.5, 380.2, 82, 135}}},
        {4, &StatoGioco::ManoDestra, &ModelloTavolo::lblCarteR, 14 * 12, 992 + 26 - 71,
            {3, {181.3, 455, 135, 82}}},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE("seat " + std::to_string(caso.seat));
        Tavola t;
        // A reference to the hand in the state, so it sees the draw; attesa is the old hand plus
        // card 41, the card drawn here.
        const Mazzo& mano = t.stato.*caso.mano;
        Mazzo attesa = mano;
        attesa.aggiungi(41);

        t.tavolo.RicevoPresaTallone(std::to_string(caso.seat));

        EXPECT_EQ(mano, attesa);
        EXPECT_EQ((t.modello.*caso.conta).testo, "12");
        EXPECT_NEAR(t.esterno.arrivoTop, caso.arrivoTop, 1e-9);
        EXPECT_NEAR(t.esterno.arrivoLeft, caso.arrivoLeft, 1e-9);
        const Sprite& imgMano = t.modello.imgMano;
        EXPECT_EQ(imgMano.figura, (Figura {Figura::Elenco::Varie, caso.puntatore.figura}));
        EXPECT_NEAR(imgMano.posto.left, caso.puntatore.posto.left, 1e-9);
        EXPECT_NEAR(imgMano.posto.top, caso.puntatore.posto.top, 1e-9);
        EXPECT_EQ(imgMano.posto.width, caso.puntatore.posto.width);
        EXPECT_EQ(imgMano.posto.height, caso.puntatore.posto.height);
        // After the draw the pointer is hidden and the stock indicator is shown again.
        EXPECT_FALSE(imgMano.visibile);
        EXPECT_TRUE(t.modello.pbTallone.visibile);
    }
}

TEST(RicevoPresaTalloneTest, TheStockShrinksOnlyAfterTheFlightAndTheRedraw)
{
    Tavola t;
    // A snapshot at one pause: its length, pointer and indicator visibility, the stock count and
    // label, and the indicator value.
    struct Istante
    {
        int pausa;
        bool puntatore;
        bool indicatore;
        int tallone;
        std::string etichetta;
        int valore;
    };
    std::vector<Istante> istanti;
    // Runs at each pause, so each snapshot shows the table in the middle of the move.
    t.esterno.durantePausa = [&](int millisecondi) {
        istanti.push_back({millisecondi, t.modello.imgMano.visibile, t.modello.pbTallone.visibile,
            t.stato.Tallone.conta(), t.modello.lblTallone.testo, t.modello.pbTallone.valore});
    };
    const auto livelloPrima = t.modello.lblTallone.livello;

    // A move with code comma and seat 2.
    t.partita.Mosse.aggiungi(",2");
    t.tavolo.Step();

    EXPECT_EQ(t.modello.righeLog, (std::vector<RigaLog> {{"Presa dal tallone", 1}}));
    EXPECT_EQ(t.modello.lblAzione.testo, "Bruno ha pescato dal tallone");
    EXPECT_EQ(t.chiamate(),
        (std::vector<std::string> {
            "Stato  Mossa 1 di 1", "Pausa 800", "Volo 41 160 448", "FineVolo", "Pausa 600"}));
    // There are two pauses. At 800, before the flight, the pointer is shown and the indicator
    // hidden; at 600, after it, the two are reversed. The stock still holds 41 at both.
    ASSERT_EQ(istanti.size(), 2u);
    EXPECT_TRUE(istanti[0].puntatore);
    EXPECT_FALSE(istanti[0].indicatore);
    EXPECT_FALSE(istanti[1].puntatore);
    EXPECT_TRUE(istanti[1].indicatore);
    EXPECT_EQ(istanti[1].tallone, 41);
    EXPECT_EQ(istanti[1].etichetta, "41");
    EXPECT_EQ(istanti[1].valore, 42);
    // The left strip shows the new card at its end once the hand is redrawn.
    EXPECT_EQ(t.modello.imgC[41].posto.top, 28 * 12);

    // The stock drops to 40 only after the last pause, and its label is raised above the card
    // images.
    EXPECT_EQ(t.stato.Tallone.conta(), 40);
    EXPECT_EQ(t.modello.lblTallone.testo, "40");
    EXPECT_EQ(t.modello.pbTallone.valore, 40);
    EXPECT_GT(t.modello.lblTallone.livello, livelloPrima);
    EXPECT_GT(t.modello.lblTallone.livello, t.modello.imgC[41].livello);
    EXPECT_EQ(t.modello.lblTopTallone.testo, "Ap");
    EXPECT_EQ(t.modello.lblFase.testo, "Apertura o Legame");
}

TEST(RicevoPresaTalloneTest, FlightTargetsRoundHalvesToEven)
{
    Tavola t;
    // Halves round to the even neighbour: 947.5 becomes 948 and 168.5 becomes 168.
    t.modello.aree.imgAreaPlayerR.width = 26.5; // left 992 + 26.5 - 71 = 947.5
    t.modello.aree.imgAreaPlayerR.top = 0.5; // top 0.5 + 168 = 168.5

    t.tavolo.RicevoPresaTallone("4");

    EXPECT_NEAR(t.esterno.arrivoLeft, 948, 1e-9);
    EXPECT_NEAR(t.esterno.arrivoTop, 168, 1e-9);
}

TEST(RicevoPresaTalloneTest, ADrawIntoAnEmptyHandMakesAOneCardHand)
{
    Tavola t;
    // With no cards, the drawn card takes slot 1, at left 28 + 14.
    t.stato.ManoCompagno.svuota();

    t.tavolo.RicevoPresaTallone("3");

    EXPECT_EQ(t.stato.ManoCompagno, Mazzo {41});
    EXPECT_EQ(t.modello.lblCarteU.testo, "1");
    EXPECT_NEAR(t.esterno.arrivoLeft, 28 + 14, 1e-9);
}

TEST(RicevoPresaTalloneTest, DrawingTheLastCardEmptiesTheStockAndItsLabels)
{
    Tavola t;
    // A single card is left in the stock.
    t.stato.Tallone = Mazzo {7};

    t.tavolo.RicevoPresaTallone("1");

    EXPECT_TRUE(t.stato.Tallone.vuota());
    EXPECT_EQ(t.stato.ManoMia.conta(), 12);
    EXPECT_EQ(t.stato.ManoMia(12), 7);
    EXPECT_EQ(t.modello.lblTallone.testo, "0");
    EXPECT_EQ(t.modello.pbTallone.valore, 0);
    EXPECT_EQ(t.modello.lblTopTallone.testo, "");
    EXPECT_EQ(t.modello.lblDumpTallone.testo, "");
    EXPECT_EQ(t.modello.lblFase.testo, "Apertura o Legame");
    EXPECT_TRUE(t.esterno.report().segnalazioni().empty());
}

TEST(RicevoPresaTalloneTest, FailuresKeepWhatWasDoneBeforeThem)
{
    // Each case gives the payload, whether the stock is emptied first, and the action label
    // expected afterwards.
    struct Caso
    {
        std::string payload;
        bool stockVuoto;
        std::string azione;
    };
    const Caso casi[] = {
        // A seat outside 1..4 fails when it is named, after the grid line.
        {"5", false, "prima"},
        {"0", false, "prima"},
        // An empty stock has no card to draw: the action is named, nothing moves.
        {"2", true, "Bruno ha pescato dal tallone"},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.payload);
        Tavola t;
        if (caso.stockVuoto)
            t.stato.Tallone.svuota();
        const Mazzo tallone = t.stato.Tallone;
        const Mazzo sinistra = t.stato.ManoSinistra;
        t.modello.lblAzione.testo = "prima";
        t.modello.lblFase.testo = "Presa o Raccolta";

        t.tavolo.RicevoPresaTallone(caso.payload);

        // Each failure raises one report at 121 and leaves the stock, the left hand, the phase and
        // the environment untouched.
        EXPECT_EQ(t.posizioniSegnalate(), std::vector<int> {121});
        EXPECT_EQ(t.modello.righeLog, (std::vector<RigaLog> {{"Presa dal tallone", 1}}));
        EXPECT_EQ(t.modello.lblAzione.testo, caso.azione);
        EXPECT_EQ(t.stato.Tallone, tallone);
        EXPECT_EQ(t.stato.ManoSinistra, sinistra);
        EXPECT_EQ(t.modello.lblFase.testo, "Presa o Raccolta");
        EXPECT_TRUE(t.chiamate().empty());
    }
}

TEST(RicevoPresaTalloneTest, ASeatNoPlaceHoldsTakesTheCardOffTheTable)
{
    // Two players seen from seat 1: seat 3 has no hand on this table.
    Tavola t(2);
    const Mazzo mia = t.stato.ManoMia;
    const Mazzo sinistra = t.stato.ManoSinistra;

    // The card still leaves the stock: 62 remain, image 63 is hidden, and no flight or pause is
    // asked for.
    t.tavolo.RicevoPresaTallone("3");

    EXPECT_EQ(t.stato.ManoMia, mia);
    EXPECT_EQ(t.stato.ManoSinistra, sinistra);
    EXPECT_EQ(t.stato.Tallone.conta(), 62);
    EXPECT_FALSE(t.modello.imgC[63].visibile);
    EXPECT_FALSE(t.modello.imgMano.visibile);
    EXPECT_TRUE(t.chiamate().empty());
    EXPECT_EQ(t.modello.lblTallone.testo, "62");
    EXPECT_EQ(t.modello.lblFase.testo, "Apertura o Legame");
}

TEST(RicevoPresaScartiTest, APileOfFourGoesToThePartnerInPileOrder)
{
    Tavola t;
    // A pile of four with 30 on top, drawn before the pick-up so its images are in place.
    t.stato.Scarti = Mazzo {42, 10, 20, 30};
    t.tavolo.vista().DisegnaScarti();
    Mazzo attesa = t.stato.ManoCompagno;
    for (const Carta carta : t.stato.Scarti)
        attesa.aggiungi(carta);
    struct Istante
    {
        double leftCima;
        std::vector<bool> visibili;
    };
    std::vector<Istante> raccolta;
    // At each 200 ms pause this records the top card's left and whether 42, 10 and 20 are still
    // shown.
    t.esterno.durantePausa = [&](int millisecondi) {
        if (millisecondi == 200)
            raccolta.push_back({t.modello.imgC[30].posto.left,
                {t.modello.imgC[42].visibile, t.modello.imgC[10].visibile, t.modello.imgC[20].visibile}});
    };

    // Code minus with seat 3, the partner.
    t.partita.Mosse.aggiungi("-3");
    t.tavolo.Step();

    EXPECT_EQ(t.modello.righeLog, (std::vector<RigaLog> {{"Raccolti 4 scarti", 2}}));
    EXPECT_EQ(t.modello.lblAzione.testo, "Carla ha raccolto 4 carte dagli scarti");
    EXPECT_EQ(t.stato.ManoCompagno, attesa);
    EXPECT_EQ(t.modello.lblCarteU.testo, "15");
    // The top card slides left over the pile, hiding one card at each step.
    ASSERT_EQ(raccolta.size(), 3u);
    // Each step moves the top card 20 to the left (306, 286, 266) and hides the card it now
    // covers, from 20 back to 42.
    EXPECT_EQ(raccolta[0].leftCima, 306);
    EXPECT_EQ(raccolta[0].visibili, (std::vector<bool> {true, true, false}));
    EXPECT_EQ(raccolta[1].leftCima, 286);
    EXPECT_EQ(raccolta[1].visibili, (std::vector<bool> {true, false, false}));
    EXPECT_EQ(raccolta[2].leftCima, 266);
    EXPECT_EQ(raccolta[2].visibili, (std::vector<bool> {false, false, false}));
    // Three collapse steps come first, then the same 800 pause, flight from (266, 448) and 600
    // pause as a stock draw.
    EXPECT_EQ(t.chiamate(),
        (std::vector<std::string> {"Stato  Mossa 1 di 1", "Pausa 200", "Pausa 200", "Pausa 200", "Pausa 800",
            "Volo 30 266 448", "FineVolo", "Pausa 600"}));
    EXPECT_EQ(t.modello.imgMano.figura, (Figura {Figura::Elenco::Varie, 4}));
    // Picture 4 is centred over the 71-wide card: 266 + (71 - 82) / 2 = 260.5.
    EXPECT_NEAR(t.modello.imgMano.posto.left, 266 + (71 - 82) / 2.0, 1e-9);
    // The fifteenth card of the top hand lands at 28 + 14 * 15 = 238.
    EXPECT_NEAR(t.esterno.arrivoLeft, 28 + 14 * 15, 1e-9);
    EXPECT_NEAR(t.esterno.arrivoTop, 0, 1e-9);
    EXPECT_TRUE(t.stato.Scarti.vuota());
    EXPECT_EQ(t.modello.lblFase.testo, "Apertura o Legame");
}

TEST(RicevoPresaScartiTest, AOneCardPileFliesStraightToTheLeftPlayer)
{
    Tavola t;

    // The default pile holds only 42, so no collapse pauses come before the flight.
    t.tavolo.RicevoPresaScarti("2");

    EXPECT_EQ(t.modello.righeLog, (std::vector<RigaLog> {{"Raccolto 1 scarto", 2}}));
    EXPECT_EQ(t.modello.lblAzione.testo, "Bruno ha raccolto 1 carte dagli scarti");
    EXPECT_EQ(t.stato.ManoSinistra.conta(), 12);
    EXPECT_EQ(t.stato.ManoSinistra(12), 42);
    EXPECT_EQ(
        t.chiamate(), (std::vector<std::string> {"Pausa 800", "Volo 42 266 448", "FineVolo", "Pausa 600"}));
    // Picture 5 reaches in from the left onto the right part of the card.
    EXPECT_EQ(t.modello.imgMano.figura, (Figura {Figura::Elenco::Varie, 5}));
    // Left is 266 + 49.7 - 135 = 180.7, and top is 448 + 7 = 455, centred on the card's height.
    EXPECT_NEAR(t.modello.imgMano.posto.left, 266 + 0.7 * 71 - 135, 1e-9);
    EXPECT_NEAR(t.modello.imgMano.posto.top, 448 + (96 - 82) / 2.0, 1e-9);
    EXPECT_NEAR(t.esterno.arrivoTop, 14 * 12, 1e-9);
    EXPECT_TRUE(t.stato.Scarti.vuota());
}

TEST(RicevoPresaScartiTest, AnEmptyPileNamesNoCardsAndMovesNothing)
{
    Tavola t;
    t.stato.Scarti.svuota();
    const Mazzo mia = t.stato.ManoMia;

    // An empty pile still writes the log row and the action with a count of 0, but calls nothing
    // in the environment.
    t.tavolo.RicevoPresaScarti("1");

    EXPECT_EQ(t.modello.righeLog, (std::vector<RigaLog> {{"Raccolti 0 scarti", 2}}));
    EXPECT_EQ(t.modello.lblAzione.testo, "Anna ha raccolto 0 carte dagli scarti");
    EXPECT_EQ(t.stato.ManoMia, mia);
    EXPECT_EQ(t.modello.lblCarte.testo, "11");
    EXPECT_TRUE(t.chiamate().empty());
    EXPECT_EQ(t.modello.lblFase.testo, "Apertura o Legame");
    EXPECT_TRUE(t.esterno.report().segnalazioni().empty());
}

TEST(RicevoPresaScartiTest, ASeatOutsideTheTableFailsBeforeThePileMoves)
{
    Tavola t;
    t.modello.lblAzione.testo = "prima";

    // Seat 7 fails at 122 after the log row and before the action label; the pile and its image
    // stay as they were.
    t.tavolo.RicevoPresaScarti("7");

    EXPECT_EQ(t.posizioniSegnalate(), std::vector<int> {122});
    EXPECT_EQ(t.modello.righeLog, (std::vector<RigaLog> {{"Raccolto 1 scarto", 2}}));
    EXPECT_EQ(t.modello.lblAzione.testo, "prima");
    EXPECT_EQ(t.stato.Scarti, Mazzo {42});
    EXPECT_TRUE(t.modello.imgC[42].visibile);
}

TEST(RicevoPresaScartiTest, ASeatNoPlaceHoldsStillEmptiesThePile)
{
    // Two players seen from seat 1: seat 4 has no place on this table.
    Tavola t(2);
    t.stato.Scarti = Mazzo {64, 5};
    t.tavolo.vista().DisegnaScarti();
    const Mazzo sinistra = t.stato.ManoSinistra;

    t.tavolo.RicevoPresaScarti("4");

    EXPECT_EQ(t.stato.ManoSinistra, sinistra);
    EXPECT_TRUE(t.stato.Scarti.vuota());
    EXPECT_FALSE(t.modello.imgC[64].visibile);
    EXPECT_FALSE(t.modello.imgC[5].visibile);
    // A two-card pile collapses in one step, so a single 200 ms pause is asked for and no flight
    // follows.
    EXPECT_EQ(t.chiamate(), std::vector<std::string> {"Pausa 200"});
    EXPECT_TRUE(t.esterno.report().segnalazioni().empty());
}

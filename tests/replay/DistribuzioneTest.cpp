/*
 * Tests the deal handlers: RicevoNCarte reads the distribution and dealer seats and may swap two
 * players' seats, RiceviTallone fills the stock from a 108-byte payload and then lays out the
 * pozzetti, the hands and the first discard, and AggiornaTallone writes the stock's top-card and
 * remaining-cards labels. Tavola builds a loaded session with named players, seen from the user's
 * seat, and clears the record so each test sees only its own entries. Short or impossible payloads
 * are checked for what they leave behind and the position they report.
 */
#include "support/SessioneDiProva.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace zarvo;

namespace {

const std::vector<std::string> quattroNomi = {"Anna", "Bruno", "Carla", "Dario"};

// A table loaded for a game of two or four players, seen from the seat whose
// name is the user's (seat 1 when none is).
struct Tavola : test::SessioneDiProva<>
{
    // Seat i gets the i-th name; with two players seats 3 and 4 keep empty names.
    explicit Tavola(int giocatori, const std::string& utente = "")
        : SessioneDiProva(true)
    {
        for (int seat = 1; seat <= giocatori; ++seat)
            partita.NomiGiocatori(seat) = quattroNomi[static_cast<std::size_t>(seat - 1)];
        partita.NumGiocatori = giocatori;
        // The user's name picks the viewer's seat when it matches a player.
        tavolo.Carica(utente);
        // Clears what loading recorded, so each test sees only the entries of the calls it makes.
        esterno.svuotaRegistro();
    }

    std::vector<std::string> nomi() const
    {
        return {partita.NomiGiocatori.begin(), partita.NomiGiocatori.end()};
    }

    std::vector<int> posizioniSegnalate() const
    {
        std::vector<int> posizioni;
        for (const Segnalazione& segnalazione : esterno.report().segnalazioni())
            posizioni.push_back(segnalazione.posizione);
        return posizioni;
    }
};

// The dealer move's payload as decoded: bytes 5 and 6 are the two seats.
std::string Mazziere(int distribuzione, int mazziere)
{
    // Four zero bytes come first; the distribution seat is at index 4 and the dealer's seat at
    // index 5.
    return std::string(4, '\0') + static_cast<char>(distribuzione) + static_cast<char>(mazziere);
}

// A stock payload whose place i holds card code i, so that every card tells
// where it came from.
std::string TalloneInOrdine(int byte = 108)
{
    std::string dati;
    for (int codice = 1; codice <= byte; ++codice)
        dati += static_cast<char>(codice);
    return dati;
}

Mazzo Posti(int primo, int ultimo, int passo = 1)
{
    Mazzo mazzo;
    // The sign of passo picks the direction: Posti(86, 46, -4) is 86, 82, …, 46, eleven cards.
    for (int posto = primo; passo > 0 ? posto <= ultimo : posto >= ultimo; posto += passo)
        mazzo.aggiungi(static_cast<Carta>(posto));
    return mazzo;
}

} // namespace

TEST(RicevoNCarteTest, MirrorsTheSeatingOnlyWhenTheSecondSeatFollowsTheFirst)
{
    struct Caso
    {
        int giocatori;
        int distribuzione;
        int mazziere;
        std::string azione;
        std::vector<std::string> nomi;
    };
    // Seats are swapped only when the dealer is the seat after the distribution seat, wrapping 4
    // to 1: 1-2 and 3-4 swap seats 2 and 4, and 2-3 and 4-1 swap seats 1 and 3. Seat 5, pairs out
    // of that order, and two players leave the seating as it is.
    const Caso casi[] = {
        {4, 1, 2, "Bruno cambia posto con Dario", {"Anna", "Dario", "Carla", "Bruno"}},
        {4, 3, 4, "Bruno cambia posto con Dario", {"Anna", "Dario", "Carla", "Bruno"}},
        {4, 2, 3, "Carla cambia posto con Anna", {"Carla", "Bruno", "Anna", "Dario"}},
        {4, 4, 1, "Carla cambia posto con Anna", {"Carla", "Bruno", "Anna", "Dario"}},
        {4, 2, 1, "Posizioni assegnate", quattroNomi},
        {4, 1, 3, "Posizioni assegnate", quattroNomi},
        {4, 5, 2, "Posizioni assegnate", quattroNomi},
        {2, 1, 2, "Posizioni assegnate", {"Anna", "Bruno", "", ""}},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(std::to_string(caso.giocatori) + " players, bytes " + std::to_string(caso.distribuzione)
            + " and " + std::to_string(caso.mazziere));
        Tavola t(caso.giocatori);
        t.tavolo.RicevoNCarte(Mazziere(caso.distribuzione, caso.mazziere));
        EXPECT_EQ(t.modello.lblAzione.testo, caso.azione);
        EXPECT_EQ(t.nomi(), caso.nomi);
        EXPECT_EQ(t.stato.PosizioneDistribuzione, caso.distribuzione);
        EXPECT_EQ(t.stato.PosizioneMazziere, caso.mazziere);
        EXPECT_EQ(t.stato.PosizioneMia, 1);
        EXPECT_TRUE(t.esterno.report().segnalazioni().empty());
    }
}

TEST(RicevoNCarteTest, MirroringKeepsTheViewersSeatAndRedrawsWhoSitsThere)
{
    // The lower-case name still finds Bruno, in seat 2.
    Tavola t(4, "bruno");
    ASSERT_EQ(t.stato.PosizioneMia, 2);

    // The bytes give distribution seat 1 and dealer 2, so seats 2 and 4 swap.
    t.partita.Mosse.aggiungi(")0000000001020000");
    t.tavolo.Step();

    // The viewer keeps seat 2, which now belongs to Dario, so the position label shows Dario and
    // Bruno moves to seat 4.
    EXPECT_EQ(t.stato.PosizioneMia, 2);
    EXPECT_EQ(t.partita.NomiGiocatori(4), "Bruno");
    EXPECT_EQ(t.modello.lblPosizione.testo, "Dario");
    EXPECT_EQ(t.modello.lblAzione.testo, "Bruno cambia posto con Dario");
}

TEST(RicevoNCarteTest, APayloadEndingBeforeTheDealersSeatKeepsWhatWasRead)
{
    Tavola t(4);
    t.modello.lblAzione.testo = "prima";

    // Five bytes: the distribution seat is read, the dealer's byte is missing, and the failure is
    // reported at 103 with no swap or label change.
    t.tavolo.RicevoNCarte(std::string(4, '\0') + '\3');

    EXPECT_EQ(t.stato.PosizioneDistribuzione, 3);
    EXPECT_EQ(t.stato.PosizioneMazziere, 0);
    EXPECT_EQ(t.modello.lblAzione.testo, "prima");
    EXPECT_EQ(t.nomi(), quattroNomi);
    EXPECT_EQ(t.posizioniSegnalate(), std::vector<int> {103});
}

TEST(RiceviTalloneTest, FourPlayersDealFromTheSeatAfterTheDealer)
{
    Tavola t(4);
    // With distribution seat 3, places 98..108 and 87..97 become the pozzetti. Then the cards from
    // place 86 downward go one at a time to seats 3, 4, 1 and 2 in turn, 11 each; place 42 becomes
    // the pile and 1..41 remain in the stock.
    t.stato.PosizioneDistribuzione = 3;

    t.tavolo.RiceviTallone(TalloneInOrdine());

    EXPECT_EQ(t.modello.lblAzione.testo, "Ricevuto il tallone");
    EXPECT_EQ(t.stato.Pozzetto1, Posti(98, 108));
    EXPECT_EQ(t.stato.Pozzetto2, Posti(87, 97));
    // Seat 3 sits across from the viewer in seat 1; seat 4 on the right, seat 2 on the left.
    EXPECT_EQ(t.stato.ManoCompagno, Posti(86, 46, -4));
    EXPECT_EQ(t.stato.ManoDestra, Posti(85, 45, -4));
    EXPECT_EQ(t.stato.ManoMia, Posti(84, 44, -4));
    EXPECT_EQ(t.stato.ManoSinistra, Posti(83, 43, -4));
    EXPECT_EQ(t.stato.Tallone, Posti(1, 41));
    EXPECT_EQ(t.stato.Scarti, Mazzo {42});

    EXPECT_EQ(t.modello.lblCarte.testo, "11");
    EXPECT_EQ(t.modello.lblTallone.testo, "41");
    EXPECT_EQ(t.modello.pbTallone.valore, 42);
    EXPECT_TRUE(t.modello.cmdSortAK.visibile);
    EXPECT_TRUE(t.modello.cmdSortCP.visibile);
    EXPECT_EQ(t.modello.lblTopTallone.testo, "2p");
    EXPECT_EQ(t.modello.lblDumpTallone.testo.substr(0, 8), " Ap Kf Q");
    EXPECT_TRUE(t.esterno.report().segnalazioni().empty());
}

TEST(RiceviTalloneTest, TwoPlayersDealToTheRightHandWhenTheViewerSitsInSeatTwo)
{
    // Two players with the viewer in seat 2: the two hands take 86..65 alternately, the other two
    // hands are untouched, and the stock keeps 1..63 with 64 on the pile.
    Tavola t(2, "Bruno");
    t.stato.PosizioneDistribuzione = 1;
    t.stato.ManoSinistra = Mazzo {7};
    t.stato.ManoCompagno = Mazzo {8, 9};

    t.tavolo.RiceviTallone(TalloneInOrdine());

    EXPECT_EQ(t.stato.ManoDestra, Posti(86, 66, -2));
    EXPECT_EQ(t.stato.ManoMia, Posti(85, 65, -2));
    EXPECT_EQ(t.stato.ManoSinistra, Mazzo {7});
    EXPECT_EQ(t.stato.ManoCompagno, (Mazzo {8, 9}));
    EXPECT_EQ(t.stato.Tallone, Posti(1, 63));
    EXPECT_EQ(t.stato.Scarti, Mazzo {64});
    EXPECT_EQ(t.modello.lblTallone.testo, "63");
    EXPECT_EQ(t.modello.pbTallone.valore, 64);
}

TEST(RiceviTalloneTest, LaysThePozzettiAndTheFirstDiscardOnTheTable)
{
    Tavola t(4);
    t.stato.PosizioneDistribuzione = 1;

    t.tavolo.RiceviTallone(TalloneInOrdine());

    // Each pozzetto's cards share one spot, face up in the model.
    for (const auto& [pozzetto, top] : {std::pair {&t.stato.Pozzetto1, 615.0}, {&t.stato.Pozzetto2, 631.0}}) {
        for (const Carta carta : *pozzetto) {
            const Sprite& sprite = t.modello.imgC[carta];
            EXPECT_EQ(sprite.posto.left, 992) << int(carta);
            EXPECT_EQ(sprite.posto.top, top) << int(carta);
            EXPECT_TRUE(sprite.visibile) << int(carta);
            EXPECT_EQ(sprite.figura.elenco, Figura::Elenco::Faccia) << int(carta);
        }
    }
    const Sprite& primoScarto = t.modello.imgC[42];
    EXPECT_EQ(primoScarto.posto.left, 266);
    EXPECT_EQ(primoScarto.posto.top, 448);
    EXPECT_TRUE(primoScarto.visibile);
    EXPECT_EQ(primoScarto.figura, (Figura {Figura::Elenco::Faccia, 42}));
    // The first discard is drawn above every other card.
    for (int carta = 1; carta <= ModelloTavolo::numeroCarte; ++carta) {
        if (carta != 42) {
            EXPECT_LT(t.modello.imgC[static_cast<std::size_t>(carta)].livello, primoScarto.livello) << carta;
        }
    }
}

TEST(RiceviTalloneTest, AShortPayloadLeavesTheStockPartlyFilledAndDealsNothing)
{
    Tavola t(4);
    t.stato.PosizioneDistribuzione = 1;
    t.modello.lblTallone.testo = "prima";

    t.tavolo.RiceviTallone(TalloneInOrdine(50));

    // The stock keeps its 108 places: the first 50 are filled and the rest hold 0.
    ASSERT_EQ(t.stato.Tallone.conta(), 108);
    EXPECT_EQ(t.stato.Tallone(50), 50);
    EXPECT_EQ(t.stato.Tallone(51), 0);
    EXPECT_EQ(t.modello.lblAzione.testo, "Ricevuto il tallone");
    // The action label is set before the failure, but the stock count and the deal are not.
    EXPECT_EQ(t.modello.lblTallone.testo, "prima");
    EXPECT_TRUE(t.stato.Pozzetto1.vuota());
    EXPECT_TRUE(t.stato.ManoMia.vuota());
    EXPECT_TRUE(t.stato.Scarti.vuota());
    EXPECT_FALSE(t.modello.imgC[1].visibile);
    // The short payload is reported once, at 107.
    EXPECT_EQ(t.posizioniSegnalate(), std::vector<int> {107});
}

TEST(RiceviTalloneTest, ADealPastTheBottomOfTheStockIsReportedByTheDealAlone)
{
    // Eight seats would need 88 cards out of 86: the deal fails, the stock
    // move goes on and turns up the first discard from the stock it has.
    Tavola t(4);
    t.partita.NumGiocatori = 8;
    t.stato.PosizioneDistribuzione = 1;

    t.tavolo.RiceviTallone(TalloneInOrdine());

    EXPECT_EQ(t.posizioniSegnalate(), std::vector<int> {111});
    // Nothing was dealt, so place 86 still tops the stock and becomes the pile, leaving 85 cards
    // in the stock.
    EXPECT_EQ(t.stato.Scarti, Mazzo {86});
    EXPECT_EQ(t.stato.Tallone.conta(), 85);
    EXPECT_EQ(t.modello.lblTallone.testo, "85");
}

TEST(AggiornaTalloneTest, ShowsTheTopCardAndTheRestFromTheTopDown)
{
    struct Caso
    {
        Mazzo tallone;
        std::string cima;
        std::string resto;
    };
    // The top card's name goes to one label and the rest, each after a space, to the other; an
    // empty stock blanks both.
    const Caso casi[] = {
        {{1, 14, 53}, "Joker", " Aq Ac"},
        {{66}, "Qc", ""},
        {{}, "", ""},
    };
    for (const Caso& caso : casi) {
        Tavola t(4);
        t.modello.lblTopTallone.testo = "x";
        t.modello.lblDumpTallone.testo = "x";
        t.stato.Tallone = caso.tallone;

        t.tavolo.AggiornaTallone();

        EXPECT_EQ(t.modello.lblTopTallone.testo, caso.cima);
        EXPECT_EQ(t.modello.lblDumpTallone.testo, caso.resto);
    }
}

/*
 * Tests Copertura, which decides which cards are shown face down for the viewer's chair. It is
 * built from the game state and table model by DallaSedia. Its coperta answers for one card;
 * figura turns a hidden card's face into its deck's back; testo blanks the stock labels;
 * voloCoperto says whether a flight runs face down. The tests cover the position after the deal,
 * the default object with the toggle off, a rotation, taking a pozzetto, and the face of a card at
 * each pause and flight start through the durantePausa and allaPartenza hooks.
 */
#include "view/Copertura.h"

#include "support/TavolaDiProva.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace zarvo;

namespace {

using test::Tavola;

Copertura Coperte(const Tavola& t)
{
    return Copertura::DallaSedia(t.stato, t.modello);
}

// Linear scan of the deck for the card code.
bool Tiene(const Mazzo& mazzo, int carta)
{
    for (const Carta c : mazzo) {
        if (c == carta)
            return true;
    }
    return false;
}

// The cards face up: those covered nowhere.
std::vector<int> Scoperte(const Copertura& copertura)
{
    std::vector<int> carte;
    for (int carta = 1; carta <= ModelloTavolo::numeroCarte; ++carta) {
        if (!copertura.coperta(carta))
            carte.push_back(carta);
    }
    return carte;
}

// The viewer's hand and the pile, in card order.
std::vector<int> ManoEScarti(const StatoGioco& stato)
{
    std::vector<int> carte;
    for (int carta = 1; carta <= ModelloTavolo::numeroCarte; ++carta) {
        if (Tiene(stato.ManoMia, carta) || Tiene(stato.Scarti, carta))
            carte.push_back(carta);
    }
    return carte;
}

} // namespace

TEST(CoperturaTest, AfterTheDealOnlyTheViewersHandAndThePileStayFaceUp)
{
    for (const int giocatori : {2, 4}) {
        SCOPED_TRACE(std::to_string(giocatori) + " players");
        Tavola t(giocatori);
        const Copertura copertura = Coperte(t);
        // The other hands, the stock and both pozzetti are backs.
        EXPECT_EQ(Scoperte(copertura), ManoEScarti(t.stato));
        // Eleven cards in the viewer's hand plus the single first discard.
        EXPECT_EQ(Scoperte(copertura).size(), 12u);

        // A face turns into its deck's back; other pictures stay as they are.
        const Figura faccia {Figura::Elenco::Faccia, 3};
        // Codes above 54 get the second back: card 3 turns into back 1, card 57 into back 2.
        EXPECT_EQ(copertura.figura(3, faccia), (Figura {Figura::Elenco::Dorso, 1}));
        EXPECT_EQ(copertura.figura(3 + 54, faccia), (Figura {Figura::Elenco::Dorso, 2}));
        EXPECT_EQ(copertura.figura(t.stato.ManoMia(1), faccia), faccia);
        // The stock's texts are blank, its count is not.
        ASSERT_FALSE(t.modello.lblTopTallone.testo.empty());
        ASSERT_FALSE(t.modello.lblDumpTallone.testo.empty());
        EXPECT_EQ(copertura.testo(t.modello, t.modello.lblTopTallone), "");
        EXPECT_EQ(copertura.testo(t.modello, t.modello.lblDumpTallone), "");
        EXPECT_EQ(copertura.testo(t.modello, t.modello.lblTallone), t.modello.lblTallone.testo);
    }
}

TEST(CoperturaTest, WithTheToggleOffNothingChanges)
{
    Tavola t;
    // A default-built Copertura changes no picture or text and hides no flight.
    const Copertura nessuna;
    for (int carta = 1; carta <= ModelloTavolo::numeroCarte; ++carta) {
        const Figura figura = t.modello.imgC[static_cast<std::size_t>(carta)].figura;
        EXPECT_EQ(nessuna.figura(carta, figura), figura);
        EXPECT_FALSE(nessuna.voloCoperto(t.stato, carta));
    }
    EXPECT_EQ(nessuna.testo(t.modello, t.modello.lblTopTallone), t.modello.lblTopTallone.testo);
    EXPECT_EQ(nessuna.testo(t.modello, t.modello.lblDumpTallone), t.modello.lblDumpTallone.testo);
}

TEST(CoperturaTest, ItFollowsTheChairAfterARotation)
{
    Tavola t;
    const Mazzo primaMia = t.stato.ManoMia;
    // The rotation gives the viewer another hand; the covering follows it and hides every card of
    // the old one.
    t.tavolo.Antiorario();
    ASSERT_NE(t.stato.ManoMia, primaMia);
    const Copertura copertura = Coperte(t);
    EXPECT_EQ(Scoperte(copertura), ManoEScarti(t.stato));
    for (const Carta carta : primaMia)
        EXPECT_TRUE(copertura.coperta(carta)) << int(carta);
}

TEST(CoperturaTest, APozzettoIsABackUntilASideTakesIt)
{
    struct Caso
    {
        int seat;
        bool scoperto; // the taken pozzetto, in the taker's hand
    };
    // Only the viewer (seat 1) taking pozzetto 1 uncovers it; seats 2 and 3 leave it face down;
    // pozzetto 2 stays covered in every case.
    for (const Caso caso : {Caso {1, true}, Caso {2, false}, Caso {3, false}}) {
        SCOPED_TRACE("seat " + std::to_string(caso.seat));
        Tavola t;
        const Mazzo preso = t.stato.Pozzetto1;
        const Mazzo altro = t.stato.Pozzetto2;
        std::vector<bool> durante;
        // At every pause the hook records whether the taken pozzetto's first card is covered at
        // that moment.
        t.esterno.durantePausa = [&](int) { durante.push_back(Coperte(t).coperta(preso(1))); };
        t.tavolo.RicevoPresaPozzetto(std::to_string(caso.seat), 1);
        ASSERT_FALSE(durante.empty());
        for (const bool coperta : durante)
            EXPECT_EQ(coperta, !caso.scoperto);
        const Copertura copertura = Coperte(t);
        for (const Carta carta : preso)
            EXPECT_EQ(copertura.coperta(carta), !caso.scoperto) << int(carta);
        for (const Carta carta : altro)
            EXPECT_TRUE(copertura.coperta(carta)) << int(carta);
    }
}

TEST(CoperturaTest, ACardFliesFaceDownFromOrToAHiddenPlace)
{
    // Seat 1 is the viewer, 2 the left opponent, 3 the partner, 4 the right
    // opponent. The stock's top card is 41, the pile is card 42.
    struct Caso
    {
        const char* nome;
        std::function<void(Tavola&)> mossa;
        int carta;
        bool primaDelVolo; // at every wait before it flies
        bool volo;
        bool dopo;
    };
    // Builds a discard move: a payload of the seat byte and the card code.
    const auto scarto = [](int seat, int carta) {
        return [=](Tavola& t) {
            t.tavolo.RicevoGiocoScarto(std::string {static_cast<char>(seat), static_cast<char>(carta)});
        };
    };
    // Each case gives the card's cover at every pause before it flies, during its flight and at
    // the end. The partner's draw stays covered; the viewer's draw flies face down and ends face
    // up; the pile taken by the right opponent flies face down and ends covered.
    const Caso casi[] = {
        {"the left opponent discards", scarto(2, 81), 81, true, true, false},
        {"the right opponent discards", scarto(4, 79), 79, true, true, false},
        {"the partner discards", scarto(3, 80), 80, true, true, false},
        {"the viewer discards", scarto(1, 82), 82, false, false, false},
        {"the viewer draws", [](Tavola& t) { t.tavolo.RicevoPresaTallone("1"); }, 41, true, true, false},
        {"the partner draws", [](Tavola& t) { t.tavolo.RicevoPresaTallone("3"); }, 41, true, true, true},
        {"the right opponent takes the pile", [](Tavola& t) { t.tavolo.RicevoPresaScarti("4"); }, 42, false,
            true, true},
        {"the viewer takes the pile", [](Tavola& t) { t.tavolo.RicevoPresaScarti("1"); }, 42, false, false,
            false},
        {"the left opponent opens a meld",
            [](Tavola& t) {
                t.tavolo.RicevoGiocoApertura(std::string {2, 85, 81, 77});
            },
            81, true, true, false},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.nome);
        Tavola t;
        std::vector<bool> primaDelVolo;
        std::vector<bool> voli;
        bool partita = false;
        t.esterno.durantePausa = [&](int) {
            // Pauses count only until the case's card starts flying.
            if (!partita)
                primaDelVolo.push_back(Coperte(t).coperta(caso.carta));
        };
        t.esterno.allaPartenza = [&](int carta) {
            // Flights of other cards are ignored; the case's card must fly exactly once.
            if (carta != caso.carta)
                return;
            partita = true;
            voli.push_back(Coperte(t).voloCoperto(t.stato, carta));
        };
        caso.mossa(t);
        EXPECT_TRUE(t.esterno.report().segnalazioni().empty());
        ASSERT_FALSE(primaDelVolo.empty());
        for (const bool coperta : primaDelVolo)
            EXPECT_EQ(coperta, caso.primaDelVolo);
        EXPECT_EQ(voli, std::vector<bool> {caso.volo});
        EXPECT_EQ(Coperte(t).coperta(caso.carta), caso.dopo);
    }
}

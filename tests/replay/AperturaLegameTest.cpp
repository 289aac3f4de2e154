
/*
 * Tests the handlers that replay a meld opening (RicevoGiocoApertura) and an addition to a meld
 * (RicevoGiocoLegame) on a four-player table seen from seat 1. Each test puts hands and melds
 * straight into the shared stato and feeds a decoded payload. In that payload the first byte is
 * the seat, an addition's second byte is the meld number, and card codes follow. Each test then
 * checks the melds, hands, count labels, grid lines, burraco flags and the pauses and flights in
 * the record. The failure tests check that whatever a call changed before it failed stays changed
 * and that each failure is reported at the handler's position.
 */
#include "support/TavolaDiProva.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace zarvo;

namespace {

// Card code from value 1..13 and suit: (seme - 1) * 13 + valore, so c(7) is 7, c(6, 2) is 19 and
// c(8, 3) is 34.
constexpr Carta c(int valore, int seme = 1)
{
    return static_cast<Carta>((seme - 1) * 13 + valore);
}

// A decoded payload: one character per byte.
std::string Dati(std::initializer_list<int> byte)
{
    std::string dati;
    for (const int b : byte)
        dati += static_cast<char>(b);
    return dati;
}

// Collects the meld's cards in slot order and skips the zero codes, so a meld with unused slots
// compares equal to just its cards.
std::vector<Carta> Slot(const GrigliaGiochi& giochi, int gioco)
{
    std::vector<Carta> carte;
    for (const Carta carta : giochi.gioco(gioco)) {
        if (carta != 0)
            carte.push_back(carta);
    }
    return carte;
}

// Four players, the viewer in seat 1: seat 2 on the left, 3 at the top, 4 on the right.
class MeldTest : public ::testing::Test, protected test::TavolaSeduta
{
protected:
    // The viewer's seat is found whatever the case of its name's letters.
    void SetUp() override { Siedi(4, "nord", 4); }
};

// A run of seven suit-1 cards from 13 down to 7, the length that brings the burraco announcement
// in these tests.
const std::vector<Carta> sette {c(13), c(12), c(11), c(10), c(9), c(8), c(7)};

} // namespace

TEST_F(MeldTest, ThePartnersFirstSevenCardMeldIsAnnouncedOnceAndFliesCardByCard)
{
    // The seven cards sit between two suit-2 cards, so after the meld only those two stay in the
    // partner's hand and its count label reads 2.
    stato.ManoCompagno = {c(5, 2), c(13), c(12), c(11), c(10), c(9), c(8), c(7), c(6, 2)};

    // Seat 3 is the partner, so the meld goes to the viewer's team (GiochiNoi) and not to
    // GiochiLoro.
    tavolo.RicevoGiocoApertura(Dati({3, c(13), c(12), c(11), c(10), c(9), c(8), c(7)}));

    EXPECT_TRUE(Segnalazioni().empty());
    EXPECT_EQ(stato.GiochiNoi.conta(), 1);
    EXPECT_EQ(Slot(stato.GiochiNoi, 1), sette);
    EXPECT_EQ(stato.GiochiLoro.conta(), 0);
    EXPECT_EQ(stato.ManoCompagno, (Mazzo {c(5, 2), c(6, 2)}));
    EXPECT_EQ(modello.lblCarteU.testo, "2");
    EXPECT_EQ(modello.lblAzione.testo, "Sud ha aperto un gioco di 7 carte");
    EXPECT_TRUE(stato.BurracoNoi);
    EXPECT_TRUE(modello.imgBurraco[0].visibile);
    EXPECT_FALSE(stato.BurracoLoro);
    EXPECT_FALSE(modello.imgBurraco[1].visibile);
    // The burraco line follows the meld line in the same call.
    EXPECT_EQ(modello.righeLog, (std::vector<RigaLog> {{"Gioco di 7 carte", 3}, {"Burraco !", 6}}));

    // One pause before and one after, and between them a flight and its end for each card in
    // payload order.
    std::vector<std::string> atteso {"Pausa 600"};
    for (const Carta carta : sette) {
        atteso.push_back("Volo " + std::to_string(carta));
        atteso.push_back("FineVolo");
    }
    atteso.push_back("Pausa 600");
    std::vector<std::string> registro = Registro();
    for (std::string& riga : registro) {
        // A flight entry carries coordinates after the card code; cutting at the space after the
        // code leaves only the card to compare.
        if (riga.rfind("Volo ", 0) == 0)
            riga.resize(riga.find(' ', 5));
    }
    EXPECT_EQ(registro, atteso);

    // Card i lands 13 pixels right of card i - 1, at the bottom of the meld area.
    const Rettangolo& area = modello.aree.imgAreaGioco;
    // For the seventh card that is area.left + 99.
    EXPECT_EQ(modello.DestinazioneLeft, area.left + 13 * 7 + 8);
    EXPECT_EQ(modello.DestinazioneTop, area.bottom() - modello.imgC[c(7)].posto.height - 8);
}

TEST_F(MeldTest, ASecondLongMeldAndAShortOneAnnounceNoBurraco)
{
    // The left opponent holds the six cards of the first meld plus a king, which is not in the
    // meld.
    stato.ManoSinistra = {c(4, 3), c(4, 4), c(4, 2), c(4), c(4, 3), c(4, 4), c(4, 2), c(13)};
    stato.ManoDestra = {c(9, 2), c(9, 3), c(9, 4), c(9), c(9, 2), c(9, 3), c(9, 4)};
    const std::string seiCarte = Dati({2, c(4, 3), c(4, 4), c(4, 2), c(4), c(4, 3), c(4, 4)});

    tavolo.RicevoGiocoApertura(seiCarte);
    EXPECT_FALSE(stato.BurracoLoro);
    EXPECT_FALSE(modello.imgBurraco[1].visibile);

    // Seat 4's seven-card meld is the opponents' first long one, so it sets BurracoLoro and adds
    // the burraco line.
    tavolo.RicevoGiocoApertura(Dati({4, c(9, 2), c(9, 3), c(9, 4), c(9), c(9, 2), c(9, 3), c(9, 4)}));
    // The left hand is refilled so that the third meld, again from seat 2, finds its cards.
    stato.ManoSinistra = {c(9, 2), c(9, 3), c(9, 4), c(9), c(9, 2), c(9, 3), c(9, 4)};
    tavolo.RicevoGiocoApertura(Dati({2, c(9, 2), c(9, 3), c(9, 4), c(9), c(9, 2), c(9, 3), c(9, 4)}));

    EXPECT_TRUE(Segnalazioni().empty());
    EXPECT_TRUE(stato.BurracoLoro);
    EXPECT_TRUE(modello.imgBurraco[1].visibile);
    EXPECT_FALSE(stato.BurracoNoi);
    EXPECT_EQ(stato.GiochiLoro.conta(), 3);
    // Three meld lines and a single burraco line: neither the short meld nor the second long one
    // adds another.
    EXPECT_EQ(modello.righeLog,
        (std::vector<RigaLog> {
            {"Gioco di 6 carte", 3}, {"Gioco di 7 carte", 3}, {"Burraco !", 6}, {"Gioco di 7 carte", 3}}));
}

TEST_F(MeldTest, CardsLeaveEachPlaceFromTheirStartPoint)
{
    // The viewer's cards rise to the top of the hand strip where they lie;
    // the right opponent's come out as a column 28 pixels apart.
    stato.ManoMia = {c(5), c(6), c(7)};
    // Fixed left edges for the viewer's cards, so the starting points can be read back from the
    // flight entries.
    modello.imgC[c(5)].posto.left = 300;
    modello.imgC[c(6)].posto.left = 313;
    // c(6) is listed before c(5), and the flights below follow that payload order.
    tavolo.RicevoGiocoApertura(Dati({1, c(6), c(5)}));

    stato.ManoDestra = {c(5, 2), c(6, 2)};
    tavolo.RicevoGiocoApertura(Dati({4, c(5, 2), c(6, 2)}));

    const Aree& aree = modello.aree;
    const double w = modello.imgC[c(5)].posto.width;
    // The starting top of every card from the viewer's hand.
    const std::string basso = std::to_string(static_cast<int>(aree.imgAreaCarte.top));
    const auto destra = [&](int i) {
        // Beyond the window's right edge the keep-inside rule pulls the card back, 4 pixels inside.
        const double left = std::min(aree.imgAreaPlayerR.left - 8, modello.larghezzaFinestra - w - 4);
        return std::to_string(static_cast<int>(left)) + " "
            + std::to_string(static_cast<int>(aree.imgAreaPlayerR.top + 28 * i + 8));
    };
    std::vector<std::string> voli;
    for (const std::string& riga : Registro()) {
        if (riga.rfind("Volo ", 0) == 0)
            voli.push_back(riga);
    }
    // The viewer's cards leave from their own left edge. The right opponent's first and second
    // cards leave from 28 and 56 pixels below the top of its area, plus 8.
    EXPECT_EQ(voli,
        (std::vector<std::string> {"Volo " + std::to_string(c(6)) + " 313 " + basso,
            "Volo " + std::to_string(c(5)) + " 300 " + basso,
            "Volo " + std::to_string(c(5, 2)) + " " + destra(1),
            "Volo " + std::to_string(c(6, 2)) + " " + destra(2)}));
    EXPECT_EQ(stato.ManoMia, Mazzo {c(7)});
    EXPECT_EQ(modello.lblCarte.testo, "1");
    EXPECT_EQ(modello.lblCarteR.testo, "0");
}

TEST_F(MeldTest, AFourteenCardMeldFillsEverySlot)
{
    // Payload for seat 1. The hand and payload get the thirteen suit-2 cards from ace to king,
    // then the ace's code plus 54, fourteen cards in all.
    std::string dati = Dati({1});
    for (int valore = 1; valore <= 13; ++valore) {
        stato.ManoMia.aggiungi(c(valore, 2));
        dati += static_cast<char>(c(valore, 2));
    }
    stato.ManoMia.aggiungi(c(1, 2) + 54);
    dati += static_cast<char>(c(1, 2) + 54);

    tavolo.RicevoGiocoApertura(dati);

    EXPECT_TRUE(Segnalazioni().empty());
    EXPECT_TRUE(stato.ManoMia.vuota());
    // The grid is indexed slot first, then meld; the fourteenth slot holds the last payload card.
    EXPECT_EQ(stato.GiochiNoi(14, 1), c(1, 2) + 54);
    // Fourteen cards put the destination 13 * 14 + 8 = 190 pixels into the area.
    EXPECT_EQ(modello.DestinazioneLeft, modello.aree.imgAreaGioco.left + 13 * 14 + 8);
}

TEST_F(MeldTest, APayloadWithOnlyTheSeatAddsAnEmptyMeld)
{
    // Only the seat byte: a meld is still added to the opponents' team, with no cards and a grid
    // line for 0 cards, and only the two pauses are recorded.
    tavolo.RicevoGiocoApertura(Dati({2}));

    EXPECT_TRUE(Segnalazioni().empty());
    EXPECT_EQ(stato.GiochiLoro.conta(), 1);
    EXPECT_TRUE(Slot(stato.GiochiLoro, 1).empty());
    EXPECT_EQ(modello.righeLog, (std::vector<RigaLog> {{"Gioco di 0 carte", 3}}));
    EXPECT_EQ(Registro(), (std::vector<std::string> {"Pausa 600", "Pausa 600"}));
}

TEST_F(MeldTest, ACardTheHandDoesNotHoldStillJoinsTheMeld)
{
    stato.ManoSinistra = {c(8), c(8, 2)};
    // c(8, 3) is not in the left hand, yet it enters the meld; c(8, 2) leaves the hand and c(8)
    // stays.
    tavolo.RicevoGiocoApertura(Dati({2, c(8, 3), c(8, 2)}));

    EXPECT_TRUE(Segnalazioni().empty());
    EXPECT_EQ(stato.ManoSinistra, Mazzo {c(8)});
    EXPECT_EQ(Slot(stato.GiochiLoro, 1), (std::vector<Carta> {c(8, 3), c(8, 2)}));
}

// A failure keeps what was done before it and is reported with the handler's position.
TEST_F(MeldTest, AnOpeningThatFailsKeepsWhatItChanged)
{
    const std::string azione = modello.lblAzione.testo;
    {
        SCOPED_TRACE("seat outside 1..4");
        // Seat 5 fails after the meld was added and its grid line written, before any card is
        // placed or the action label changes.
        tavolo.RicevoGiocoApertura(Dati({5, c(3), c(4), c(5)}));
        EXPECT_EQ(stato.GiochiLoro.conta(), 1);
        EXPECT_TRUE(Slot(stato.GiochiLoro, 1).empty());
        EXPECT_EQ(modello.righeLog.back(), (RigaLog {"Gioco di 3 carte", 3}));
        EXPECT_EQ(modello.lblAzione.testo, azione);
    }
    {
        SCOPED_TRACE("a card taken from an empty hand");
        // With the partner's hand empty, the first card cannot be taken; the meld for the viewer's
        // team is already added and stays empty.
        stato.ManoCompagno = {};
        tavolo.RicevoGiocoApertura(Dati({3, c(3), c(4), c(5)}));
        EXPECT_EQ(stato.GiochiNoi.conta(), 1);
        EXPECT_TRUE(Slot(stato.GiochiNoi, 1).empty());
    }
    {
        SCOPED_TRACE("fifteen cards");
        // Codes 1..15 go both in the hand and in the payload; c(1, 4) is an extra card that never
        // appears in the payload.
        std::string dati = Dati({1});
        for (int carta = 1; carta <= 15; ++carta) {
            stato.ManoMia.aggiungi(static_cast<Carta>(carta));
            dati += static_cast<char>(carta);
        }
        stato.ManoMia.aggiungi(c(1, 4));
        tavolo.RicevoGiocoApertura(dati);
        // The second meld of the viewer's team gets fourteen cards before the fifteenth slot
        // fails.
        EXPECT_EQ(Slot(stato.GiochiNoi, 2).size(), 14U);
        // Card 15 had already left the hand when its slot failed.
        EXPECT_EQ(stato.ManoMia, Mazzo {c(1, 4)});
    }
    {
        SCOPED_TRACE("a code outside 1..108");
        stato.ManoMia = {c(2)};
        // Code 109 fails before c(2) is read, so c(2) stays in the hand while a third meld has
        // already been added.
        tavolo.RicevoGiocoApertura(Dati({1, 109, c(2)}));
        EXPECT_EQ(stato.ManoMia, Mazzo {c(2)});
        EXPECT_EQ(stato.GiochiNoi.conta(), 3);
    }
    // Each of the four failures is reported once, all at the opening handler's position 124.
    EXPECT_EQ(Segnalazioni().size(), 4U);
    for (const Segnalazione& segnalazione : Segnalazioni())
        EXPECT_EQ(segnalazione.posizione, 124);
    // None of the failing calls leaves a pause or a flight in the record.
    EXPECT_TRUE(Registro().empty());
}

TEST_F(MeldTest, AnAdditionRewritesTheMeldAndFliesTheCardFromTheHand)
{
    // aggiungi returns the new meld's number; the loop fills its three slots with 9, 8 and 7 of
    // suit 3.
    const int gioco = stato.GiochiNoi.aggiungi();
    for (int slot = 1; slot <= 3; ++slot)
        stato.GiochiNoi(slot, gioco) = c(10 - slot, 3);
    // Of the four cards in the payload, only c(10, 3) is in the hand: it is the added card.
    stato.ManoMia = {c(2), c(10, 3), c(5)};

    // The payload lists the whole meld again, in its new order.
    tavolo.RicevoGiocoLegame(Dati({1, 1, c(10, 3), c(7, 3), c(9, 3), c(8, 3)}));

    EXPECT_TRUE(Segnalazioni().empty());
    EXPECT_EQ(modello.righeLog, (std::vector<RigaLog> {{"Legata 1 carta", 4}}));
    // The action label names the viewer's seat and the meld number from the payload's second byte.
    EXPECT_EQ(modello.lblAzione.testo, "Nord ha legato una carta nel gioco n. 1");
    EXPECT_EQ(Slot(stato.GiochiNoi, 1), (std::vector<Carta> {c(10, 3), c(7, 3), c(9, 3), c(8, 3)}));
    EXPECT_EQ(stato.ManoMia, (Mazzo {c(2), c(5)}));
    EXPECT_EQ(modello.lblCarte.testo, "2");

    const std::vector<std::string> registro = Registro();
    ASSERT_EQ(registro.size(), 4U);
    EXPECT_EQ(registro[0], "Pausa 600");
    EXPECT_EQ(registro[1].rfind("Volo " + std::to_string(c(10, 3)) + " ", 0), 0U) << registro[1];
    EXPECT_EQ(registro[2], "FineVolo");
    EXPECT_EQ(registro[3], "Pausa 600");

    // The viewer's team: 13 pixels for each card of the meld and one more.
    const Rettangolo& area = modello.aree.imgAreaGioco;
    // Four cards in the rewritten meld give 13 * 5 + 8 = 73 pixels into the area.
    EXPECT_EQ(modello.DestinazioneLeft, area.left + 13 * 5 + 8);
    EXPECT_EQ(modello.DestinazioneTop, area.bottom() - modello.imgC[c(10, 3)].posto.height - 8);
}

TEST_F(MeldTest, AnOpponentsAdditionLandsAtTheStartOfTheirArea)
{
    const int gioco = stato.GiochiLoro.aggiungi();
    // The opponents' meld holds 3..7 of suit 4; the right opponent holds the 8 that the payload
    // adds.
    for (int slot = 1; slot <= 5; ++slot)
        stato.GiochiLoro(slot, gioco) = c(slot + 2, 4);
    stato.ManoDestra = {c(8, 4)};

    tavolo.RicevoGiocoLegame(Dati({4, 1, c(3, 4), c(4, 4), c(5, 4), c(6, 4), c(7, 4), c(8, 4)}));

    EXPECT_TRUE(stato.ManoDestra.vuota());
    // For the opponents the destination is area.left + 8, whatever the meld's length.
    EXPECT_EQ(modello.DestinazioneLeft, modello.aree.imgAreaGiocoAvversario.left + 8);
}

TEST_F(MeldTest, TheFirstBurracoByAdditionIsAnnouncedAfterTheAdditionLine)
{
    const int gioco = stato.GiochiNoi.aggiungi();
    // The meld holds the first six cards of the seven-card run; the partner holds c(7), which
    // completes it.
    for (int slot = 1; slot <= 6; ++slot)
        stato.GiochiNoi(slot, gioco) = sette[static_cast<std::size_t>(slot - 1)];
    stato.ManoCompagno = {c(7)};
    std::string dati = Dati({3, 1});
    for (const Carta carta : sette)
        dati += static_cast<char>(carta);

    tavolo.RicevoGiocoLegame(dati);
    EXPECT_TRUE(stato.BurracoNoi);
    EXPECT_TRUE(modello.imgBurraco[0].visibile);
    EXPECT_EQ(modello.righeLog, (std::vector<RigaLog> {{"Legata 1 carta", 4}, {"Burraco !", 6}}));

    // The meld of eight, with the burraco already announced.
    stato.ManoCompagno = {c(6)};
    tavolo.RicevoGiocoLegame(dati + static_cast<char>(c(6)));
    // The eight-card addition writes only its own line: the burraco already announced is not
    // repeated.
    EXPECT_EQ(modello.righeLog.back(), (RigaLog {"Legata 1 carta", 4}));
    EXPECT_EQ(Slot(stato.GiochiNoi, 1).size(), 8U);
}

TEST_F(MeldTest, OfSeveralCardsFromTheHandOnlyTheLastFlies)
{
    const int gioco = stato.GiochiLoro.aggiungi();
    stato.GiochiLoro(1, gioco) = c(5, 2);
    // The meld holds c(5, 2); the left hand holds the two cards that extend it and a king that
    // stays.
    stato.ManoSinistra = {c(6, 2), c(13), c(7, 2)};

    tavolo.RicevoGiocoLegame(Dati({2, 1, c(5, 2), c(6, 2), c(7, 2)}));

    // Both added cards leave the hand and the count label follows, even though only one flies.
    EXPECT_EQ(stato.ManoSinistra, Mazzo {c(13)});
    EXPECT_EQ(modello.lblCarteL.testo, "1");
    std::vector<std::string> voli;
    for (const std::string& riga : Registro()) {
        if (riga.rfind("Volo ", 0) == 0)
            voli.push_back(riga.substr(0, riga.find(' ', 5)));
    }
    EXPECT_EQ(voli, std::vector<std::string> {"Volo " + std::to_string(c(7, 2))});
}

TEST_F(MeldTest, AnAdditionWithNoCardFromTheHandStillRewritesTheMeld)
{
    const int gioco = stato.GiochiNoi.aggiungi();
    stato.GiochiNoi(1, gioco) = c(5, 2);
    stato.GiochiNoi(2, gioco) = c(6, 2);
    stato.ManoMia = {c(13)};

    // The payload only reorders the meld's two cards, so no card leaves the hand.
    tavolo.RicevoGiocoLegame(Dati({1, 1, c(6, 2), c(5, 2)}));

    EXPECT_TRUE(Segnalazioni().empty());
    EXPECT_EQ(stato.ManoMia, Mazzo {c(13)});
    EXPECT_EQ(Slot(stato.GiochiNoi, 1), (std::vector<Carta> {c(6, 2), c(5, 2)}));
    // No flight runs, and sprite 0 stays hidden.
    EXPECT_FALSE(modello.imgC[0].visibile);
    // Without a card from the hand, only the two pauses are recorded.
    EXPECT_EQ(Registro(), (std::vector<std::string> {"Pausa 600", "Pausa 600"}));
}

TEST_F(MeldTest, AnAdditionThatFailsKeepsWhatItChanged)
{
    const int gioco = stato.GiochiNoi.aggiungi();
    // The viewer's team has one meld, holding c(9).
    stato.GiochiNoi(1, gioco) = c(9);
    {
        SCOPED_TRACE("no such meld: the first card has already left the hand");
        stato.ManoMia = {c(10), c(11)};
        // Meld 2 does not exist: c(10) has already left the hand when the rewrite fails, and no
        // meld is added.
        tavolo.RicevoGiocoLegame(Dati({1, 2, c(10), c(9)}));
        EXPECT_EQ(stato.ManoMia, Mazzo {c(11)});
        EXPECT_EQ(stato.GiochiNoi.conta(), 1);
    }
    {
        SCOPED_TRACE("meld number 0");
        // Meld number 0 fails the same way, after c(11) has left the hand.
        tavolo.RicevoGiocoLegame(Dati({1, 0, c(11)}));
        EXPECT_TRUE(stato.ManoMia.vuota());
    }
    {
        SCOPED_TRACE("fifteen cards: slots 1..14 are rewritten");
        std::string dati = Dati({3, 1});
        // Codes 14..28: slots 1..14 of meld 1 get 14..27 before the fifteenth card fails.
        for (int carta = 1; carta <= 15; ++carta)
            dati += static_cast<char>(carta + 13);
        tavolo.RicevoGiocoLegame(dati);
        EXPECT_EQ(stato.GiochiNoi(14, 1), 27);
    }
    {
        SCOPED_TRACE("seat outside 1..4");
        // Seat 0 fails before the rewrite, so slot 1 still holds code 14 from the previous case.
        tavolo.RicevoGiocoLegame(Dati({0, 1, c(2)}));
        EXPECT_EQ(stato.GiochiNoi(1, 1), 14);
    }
    // The grid line comes before anything can fail.
    EXPECT_EQ(modello.righeLog, std::vector<RigaLog>(4, {"Legata 1 carta", 4}));
    // Each of the four failures is reported once, all at the addition handler's position 125.
    EXPECT_EQ(Segnalazioni().size(), 4U);
    for (const Segnalazione& segnalazione : Segnalazioni())
        EXPECT_EQ(segnalazione.posizione, 125);
    EXPECT_TRUE(Registro().empty());
}

TEST_F(MeldTest, TheDispatcherHandsTheDecodedPayloadToBothHandlers)
{
    stato.ManoMia = {0x0A, 0x0B, 0x0C};
    // A move is its kind character followed by two-digit hexadecimal bytes, letters in either
    // case: '/' is an opening by seat 1 of 0A and 0B, and '0' is an addition by seat 1 to meld 1
    // listing 0A, 0B and 0C.
    partita.Mosse.aggiungi("/010A0B");
    partita.Mosse.aggiungi("001010a0B0C");

    // Step returns the kind character of the move it replayed.
    EXPECT_EQ(tavolo.Step(), '/');
    EXPECT_EQ(tavolo.Step(), '0');

    EXPECT_TRUE(Segnalazioni().empty());
    EXPECT_TRUE(stato.ManoMia.vuota());
    EXPECT_EQ(Slot(stato.GiochiNoi, 1), (std::vector<Carta> {0x0A, 0x0B, 0x0C}));
}

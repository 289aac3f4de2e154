// A mark's line for a person: the Italian the headless tool prints, and the
// same line built from translated pieces for the windows.

#include "review/TestiRilievi.h"

#include "log/Carte.h"

#include <gtest/gtest.h>
#include <map>
#include <string>

namespace zarvo {
namespace {

// One card for every case; the expected lines take its text from TestoCarta, so they hold whatever
// it prints for card 30.
const Carta otto = 30;

// Every mark is move 212 by "Nonna"; only kind, card, card count and points vary, with no points
// unless given.
Rilievo rilievo(TipoRilievo tipo, std::optional<Carta> carta, int carte, std::optional<int> punti = {})
{
    return {212, 3, 1, "Nonna", tipo, carta, carte, punti};
}

TEST(TestiRilieviTest, GivesEachKindOfMarkInItalian)
{
    const std::string carta = TestoCarta(otto);
    const struct
    {
        Rilievo rilievo;
        // For 9 cards the plural "carte" is expected, for 1 the singular "1 carta"; a discarded
        // Matta shows no count, and a close with cards has no card but points.
        std::string atteso;
    } casi[] = {
        {rilievo(TipoRilievo::ScartoRegalato, otto, 9),
            "Mossa 212 \x97 Scarto regalato: " + carta + " di Nonna, 9 carte"},
        {rilievo(TipoRilievo::ScartoUsato, otto, 1),
            "Mossa 212 \x97 Scarto usato dagli avversari: " + carta + " di Nonna, 1 carta"},
        {rilievo(TipoRilievo::MattaScartata, otto, 1),
            "Mossa 212 \x97 Matta scartata: " + carta + " di Nonna"},
        {rilievo(TipoRilievo::ChiusoConCarte, std::nullopt, 4, 35),
            "Mossa 212 \x97 Chiuso con carte in mano: Nonna, 4 carte, 35 punti"},
    };
    for (const auto& caso : casi)
        EXPECT_EQ(TestoRilievo(caso.rilievo), caso.atteso);
}

TEST(TestiRilieviTest, BuildsTheLineFromTranslatedPiecesAndLeavesNamesAlone)
{
    const std::map<std::string, std::string> inglese {{"Mossa %1", "Move %1"}, {"%1 di %2", "%1 by %2"},
        {"%1 carte", "%1 cards"}, {"1 carta", "1 card"}, {"%1 punti", "%1 points"},
        {"Scarto regalato", "Pile given"}, {"Chiuso con carte in mano", "Caught with cards in hand"}};
    // map::at throws for any piece missing from the table, so an untranslated piece fails the
    // test.
    const TraduciPezzo traduci = [&](const char* italiano) { return inglese.at(italiano); };

    Rilievo regalato = rilievo(TipoRilievo::ScartoRegalato, otto, 1);
    // Placeholders inside the name must stay as typed, not be filled with other pieces.
    regalato.giocatore = "50%2 %1";
    EXPECT_EQ(TestoRilievo(regalato, traduci),
        "Move 212 \x97 Pile given: " + TestoCarta(otto) + " by 50%2 %1, 1 card");
    // The name "Nonna" comes out unchanged, never passed through the translator.
    EXPECT_EQ(TestoRilievo(rilievo(TipoRilievo::ChiusoConCarte, std::nullopt, 4, 35), traduci),
        "Move 212 \x97 Caught with cards in hand: Nonna, 4 cards, 35 points");
}

} // namespace
} // namespace zarvo

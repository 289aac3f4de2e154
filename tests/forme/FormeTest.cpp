// The JSON forms of games, marks and statistics the faces share.

#include "forme/FormeJson.h"

#include <gtest/gtest.h>

namespace zarvo {
namespace {

// Builds a game summary holding only each side's players and victory points, which is all the
// series and statistics functions read here.
RiassuntoPartita partita(std::vector<std::string> primi, std::vector<std::string> secondi,
    std::optional<std::int32_t> vpPrimi, std::optional<std::int32_t> vpSecondi)
{
    RiassuntoPartita p;
    p.lati[0].giocatori = std::move(primi);
    p.lati[1].giocatori = std::move(secondi);
    p.lati[0].victoryPoint = vpPrimi;
    p.lati[1].victoryPoint = vpSecondi;
    return p;
}

// A player's chart: his side first, only his games, only the finished ones,
// in the order of the games, a name on both sides counted on the first.
TEST(SerieVictoryPoint, OnePairPerFinishedGameOfThePlayer)
{
    // For Anna, game 0 gives [4,16]. Game 1 has her on side 1, so its pair is turned to [6,14].
    // Game 2 lacks her and game 3 is unfinished. Game 4 has her on both sides and counts on side 0
    // as [13,7].
    const std::vector<RiassuntoPartita> partite = {
        partita({"Anna"}, {"Bruno"}, 4, 16),
        partita({"Carla", "Dino"}, {"Anna", "Ezio"}, 14, 6),
        partita({"Bruno"}, {"Carla"}, 10, 10),
        partita({"Anna"}, {"Bruno"}, std::nullopt, std::nullopt),
        partita({"Anna", "Dino"}, {"Anna", "Ezio"}, 13, 7),
    };
    EXPECT_EQ(SerieVictoryPointJson(partite, "Anna"), nlohmann::json::parse("[[4,16],[6,14],[13,7]]"));
    EXPECT_EQ(SerieVictoryPointJson(partite, "Bruno"), nlohmann::json::parse("[[16,4],[10,10]]"));
    // A player in no game gets an empty array, not null.
    EXPECT_EQ(SerieVictoryPointJson(partite, "Zeno"), nlohmann::json::array());
    // Each point holds the game's index in the list, then the player's side's points, then the
    // other side's. Carla plays games 1 and 2, both on side 0.
    EXPECT_EQ(SerieVictoryPoint(partite, "Carla"), (std::vector<PuntoSerie> {{1, 14, 6}, {2, 10, 10}}));
}

TEST(StatisticheJson, EveryPlayerHasHisSeriesAndThePartnershipsNone)
{
    const std::vector<RiassuntoPartita> partite = {
        partita({"Anna", "Dino"}, {"Bruno", "Ezio"}, 4, 16),
        partita({"Anna"}, {"Bruno"}, 12, 8),
    };
    const std::vector<FileNonLetto> nonLetti = {{"rotta.zrv", "Il file non esiste."}};
    // The figures are computed for "anna" in lower case, yet "Anna" is the first of the four
    // players. Unreadable files come out with "file" and "error" keys.
    const nlohmann::json statistiche = StatisticheJson(partite, nonLetti, CalcolaFigure(partite, "anna"));
    ASSERT_EQ(statistiche["players"].size(), 4U);
    EXPECT_EQ(statistiche["players"][0]["name"], "Anna");
    for (const auto& giocatore : statistiche["players"])
        EXPECT_EQ(giocatore["vp_series"], SerieVictoryPointJson(partite, giocatore["name"]))
            << giocatore["name"];
    for (const auto& coppia : statistiche["partnerships"])
        EXPECT_FALSE(coppia.contains("vp_series"));
    EXPECT_EQ(statistiche["unreadable"],
        nlohmann::json::parse(R"([{"file":"rotta.zrv","error":"Il file non esiste."}])"));
    EXPECT_EQ(statistiche["games"].size(), 2U);
}

TEST(RilievoJson, TheToolsMembersAndWithALanguageTheTooltipsTexts)
{
    Rilievo rilievo;
    rilievo.mossa = 212;
    rilievo.mano = 2;
    rilievo.giocatore = "Nicol\xF2";
    rilievo.tipo = TipoRilievo::ScartoRegalato;
    rilievo.carta = 30;
    rilievo.carte = 9;
    // Without a language, the object holds exactly these eight members in this order, with no
    // "label" or "text".
    const nlohmann::ordered_json italiano = RilievoJson(rilievo);
    std::vector<std::string> membri;
    for (const auto& [chiave, valore] : italiano.items())
        membri.push_back(chiave);
    EXPECT_EQ(membri,
        (std::vector<std::string> {
            "move", "hand", "player", "kind", "card", "card_text", "cards", "points"}));
    const nlohmann::ordered_json inglese = RilievoJson(rilievo, Lingua::Inglese);
    // With a language, the player's name comes out in UTF-8, while "card_text" stays the same as
    // in the output without one.
    EXPECT_EQ(inglese["player"], "Nicol\xC3\xB2");
    EXPECT_EQ(inglese["label"], "Pile given away");
    // An English reader takes "c" for clubs: the sentence uses English letters, the data keeps the code.
    EXPECT_EQ(inglese["text"], "Move 212 \xE2\x80\x94 Pile given away: 4c by Nicol\xC3\xB2, 9 cards");
    EXPECT_EQ(inglese["card_text"], italiano["card_text"]);
    EXPECT_EQ(RilievoJson(rilievo, Lingua::Italiano)["label"], "Scarto regalato");
}

TEST(RevisioneJson, EveryTallyCounter)
{
    // One entry per seated player, with every counter present in this order even when nothing was
    // counted.
    Revisione revisione;
    revisione.seduti = {"Anna"};
    const nlohmann::ordered_json json = RevisioneJson(revisione);
    ASSERT_EQ(json["players"].size(), 1U);
    std::vector<std::string> membri;
    for (const auto& [chiave, valore] : json["players"][0].items())
        membri.push_back(chiave);
    EXPECT_EQ(membri,
        (std::vector<std::string> {"name", "discards", "piles_given", "pile_cards_given", "discards_used",
            "wild_discarded", "caught", "caught_points"}));
}

} // namespace
} // namespace zarvo

// The library's list as the window shows it: whose side comes first, what
// each cell says, the order of every column and the filter of the typed fields.

#include "archivio/ElencoPartite.h"

#include <gtest/gtest.h>

namespace zarvo {
namespace {

// Builds a library row for the tests. The file path comes from the id, so id 2 gives
// "/partite/2.zrv", which the neighbour checks below look up by. The hands count defaults to 2.
RigaArchivio riga(std::int64_t id, std::time_t data, std::vector<std::string> giocatori,
    std::array<std::int32_t, 2> totali, std::array<std::optional<std::int32_t>, 2> vp,
    std::optional<int> vincitore, int mani = 2)
{
    RigaArchivio r;
    r.id = id;
    r.file = "/partite/" + std::to_string(id) + ".zrv";
    r.data = data;
    r.mani = mani;
    r.giocatori = std::move(giocatori);
    r.totali = totali;
    r.victoryPoint = vp;
    r.vincitore = vincitore;
    return r;
}

// Seats 0 and 2 form side 0 ("Anna e ..."), and seats 1 and 3 form side 1. The third name holds a
// non-ASCII byte, so name matching is tried beyond plain ASCII.
const std::vector<std::string> quattro {"Anna", "Bruno", "Nicol\xF2", "Dario"};

// Collects every cell of one shown row, in ColonnaElenco order from 0 to colonneElenco - 1. The
// first cell is the date.
std::vector<std::string> riga(const ElencoPartite& elenco, std::size_t indice)
{
    std::vector<std::string> celle;
    for (int c = 0; c < colonneElenco; ++c)
        celle.push_back(elenco.testo(indice, static_cast<ColonnaElenco>(c)));
    return celle;
}

// One seating case holds the user's name as typed, side 0's victory points and the winner's side
// index. Side 1's points are derived from side 0's.
struct CasoLato
{
    const char* nome;
    std::string utente;
    std::optional<std::int32_t> vpLato0;
    std::optional<int> vincitore;
    std::vector<std::string> celle; // after the date
};

class LatoDellUtente : public testing::TestWithParam<CasoLato>
{
};

TEST_P(LatoDellUtente, ComesFirstWithItsTotalsVictoryPointsAndResult)
{
    const CasoLato& caso = GetParam();
    ElencoPartite elenco(caso.utente);
    // Side 1 gets 20 minus side 0's points, so 15 gives 5. With no points on side 0 the match is
    // unfinished, and side 1 has none either.
    const std::optional<std::int32_t> vpLato1
        = caso.vpLato0 ? std::optional(20 - *caso.vpLato0) : std::nullopt;
    elenco.imposta({riga(1, 0, quattro, {1200, 850}, {caso.vpLato0, vpLato1}, caso.vincitore, 3)});
    std::vector<std::string> celle = riga(elenco, 0);
    // Drops the date cell, since time 0 is shown in local time and its text depends on the
    // machine's zone.
    celle.erase(celle.begin());
    EXPECT_EQ(celle, caso.celle);
}

// The user is matched regardless of letter case, even on the non-ASCII byte. When found on side 1,
// that side comes first with totals and points swapped, and winner 0 reads "Persa". With no
// winner, the result is "Pari" when points exist; without points it is "Non finita" with empty
// point cells.
const CasoLato casiLato[] = {
    {"NoUserSeatOneFirst", "", 15, 0,
        {"Anna e Nicol\xF2", "Bruno e Dario", "3", "1200", "850", "15", "5", "Vinta"}},
    {"UserOnSideOneInAnyCase", "bRUNO", 15, 0,
        {"Bruno e Dario", "Anna e Nicol\xF2", "3", "850", "1200", "5", "15", "Persa"}},
    {"UserWithAnAccentedName", "NICOL\xD2", 5, 1,
        {"Anna e Nicol\xF2", "Bruno e Dario", "3", "1200", "850", "5", "15", "Persa"}},
    {"UserWhoDidNotPlay", "Ugo", 10, std::nullopt,
        {"Anna e Nicol\xF2", "Bruno e Dario", "3", "1200", "850", "10", "10", "Pari"}},
    {"MatchNotOver", "Dario", std::nullopt, std::nullopt,
        {"Bruno e Dario", "Anna e Nicol\xF2", "3", "850", "1200", "", "", "Non finita"}},
};

INSTANTIATE_TEST_SUITE_P(Casi, LatoDellUtente, testing::ValuesIn(casiLato),
    [](const testing::TestParamInfo<CasoLato>& caso) { return std::string(caso.param.nome); });

TEST(ElencoPartite, TheFilteredPlayersSideComesFirstWithHisResult)
{
    // Bruno is the user; the list is filtered on Anna's games, which Bruno lost to her.
    ElencoPartite elenco("Bruno");
    // A filtered player, typed in capitals, takes the user's place: Anna's side comes first and
    // the result is hers, although the user Bruno lost.
    elenco.imposta({riga(1, 0, quattro, {1200, 850}, {15, 5}, 0, 3)}, "ANNA");
    std::vector<std::string> celle = riga(elenco, 0);
    celle.erase(celle.begin());
    EXPECT_EQ(celle,
        (std::vector<std::string> {
            "Anna e Nicol\xF2", "Bruno e Dario", "3", "1200", "850", "15", "5", "Vinta"}));
    // Sorted by result, it is her result the order follows.
    elenco.imposta(
        {riga(1, 0, quattro, {1200, 850}, {15, 5}, 0), riga(2, 0, quattro, {850, 1200}, {5, 15}, 1)}, "Anna");
    // In ascending order row 2 (Anna lost) comes before row 1 (Anna won), so "Persa" sorts before
    // "Vinta".
    elenco.ordina(ColonnaElenco::Risultato, true);
    EXPECT_EQ(elenco.testo(0, ColonnaElenco::Risultato), "Persa");
    EXPECT_EQ(elenco.riga(0).id, 2);
    // No player filtered: the user's side again.
    elenco.imposta({riga(1, 0, quattro, {1200, 850}, {15, 5}, 0, 3)});
    EXPECT_EQ(elenco.testo(0, ColonnaElenco::Risultato), "Persa");
}

TEST(ElencoPartite, TheOldestDayIsWhereFromStarts)
{
    // With no rows there is no oldest day, and the text is empty.
    EXPECT_EQ(GiornoPiuVecchio({}), "");
    std::tm data {};
    // tm_mon counts from 0, so 11 is December. Setting tm_isdst to -1 lets mktime settle daylight
    // saving itself.
    data.tm_year = 2025 - 1900;
    data.tm_mon = 11;
    data.tm_mday = 31;
    data.tm_hour = 23;
    data.tm_min = 59;
    data.tm_isdst = -1;
    const std::time_t vecchia = std::mktime(&data);
    // The rows come newest first. The first is 120 s after 23:59 on 31 December, which is
    // 2026-01-01 00:01. Only taking the smallest time gives "2025-12-31".
    EXPECT_EQ(GiornoPiuVecchio({riga(2, vecchia + 120, {"A", "B"}, {0, 0}, {}, std::nullopt),
                  riga(1, vecchia, {"A", "B"}, {0, 0}, {}, std::nullopt)}),
        "2025-12-31");
}

// Returns the ids of the rows in the order the list shows them.
std::vector<std::int64_t> ids(const ElencoPartite& elenco)
{
    std::vector<std::int64_t> tutti;
    for (std::size_t i = 0; i < elenco.size(); ++i)
        tutti.push_back(elenco.riga(i).id);
    return tutti;
}

// Four games, newest first as the library gives them; the user, Bruno, on side 1 in 1 and 3.
std::vector<RigaArchivio> partite()
{
    // From Bruno's view: row 4 lacks him, so side 0 (Carla, 900, 18 VP) comes first. Rows 3 and 1
    // put him on side 1 (950 and 400). Row 2 has "bruno" on side 0 (600, 10 VP, drawn). Row 1 has
    // no points, so it is unfinished.
    return {
        riga(4, 400, {"Carla", "Anna"}, {900, 300}, {18, 2}, 0, 4),
        riga(3, 300, quattro, {500, 950}, {8, 12}, 1, 2),
        riga(2, 200, {"bruno", "Zeno"}, {600, 600}, {10, 10}, std::nullopt, 3),
        riga(1, 100, quattro, {800, 400}, {std::nullopt, std::nullopt}, std::nullopt, 1),
    };
}

struct CasoOrdine
{
    ColonnaElenco colonna;
    std::vector<std::int64_t> crescente;
    std::vector<std::int64_t> decrescente;
};

// Ties keep the library order in both directions. For Giocatori, rows 3 and 1 both show "Bruno e
// Dario", between "bruno" and "Carla", and 3 stays before 1 ascending and descending alike. For
// Risultato, the two wins keep 4 before 3.
TEST(ElencoPartite, EveryColumnSortsBothWaysByWhatItShowsForTheUsersSide)
{
    // Games alike keep the library's order, newest first.
    const CasoOrdine casi[] = {
        {ColonnaElenco::Data, {1, 2, 3, 4}, {4, 3, 2, 1}},
        // "Bruno e Dario", "bruno", "Bruno e Dario", "Carla", letter case aside.
        {ColonnaElenco::Giocatori, {2, 3, 1, 4}, {4, 3, 1, 2}},
        {ColonnaElenco::Avversari, {4, 3, 1, 2}, {2, 3, 1, 4}},
        {ColonnaElenco::Mani, {1, 3, 2, 4}, {4, 2, 3, 1}},
        {ColonnaElenco::Totale, {1, 2, 4, 3}, {3, 4, 2, 1}},
        {ColonnaElenco::TotaleAvversari, {4, 3, 2, 1}, {1, 2, 3, 4}},
        // A match not over below every number.
        {ColonnaElenco::VictoryPoint, {1, 2, 3, 4}, {4, 3, 2, 1}},
        {ColonnaElenco::VictoryPointAvversari, {1, 4, 3, 2}, {2, 3, 4, 1}},
        // Lost, not over, drawn, won.
        {ColonnaElenco::Risultato, {1, 2, 4, 3}, {4, 3, 2, 1}},
    };
    for (const CasoOrdine& caso : casi) {
        ElencoPartite elenco("Bruno");
        elenco.imposta(partite());
        elenco.ordina(caso.colonna, true);
        EXPECT_EQ(ids(elenco), caso.crescente) << TitoloColonna(caso.colonna);
        // The rows are set again before the descending sort, so ties start from library order
        // rather than from the ascending result.
        elenco.imposta(partite());
        elenco.ordina(caso.colonna, false);
        EXPECT_EQ(ids(elenco), caso.decrescente) << TitoloColonna(caso.colonna);
    }
}

TEST(ElencoPartite, NewRowsKeepTheOrderAskedForAndTheNeighboursFollowIt)
{
    ElencoPartite elenco("Bruno");
    // The order is asked for before any row exists and still applies to rows given later.
    // Descending totals 950, 900, 600, 400 give ids 3, 4, 2, 1.
    elenco.ordina(ColonnaElenco::Totale, false);
    elenco.imposta(partite());
    EXPECT_EQ(ids(elenco), (std::vector<std::int64_t> {3, 4, 2, 1}));
    // Neighbours are found by file path: +1 is the next row shown and -1 the previous one. Past
    // either end there is none.
    EXPECT_EQ(elenco.vicina("/partite/2.zrv", 1), "/partite/1.zrv");
    EXPECT_EQ(elenco.vicina("/partite/2.zrv", -1), "/partite/4.zrv");
    EXPECT_EQ(elenco.vicina("/partite/3.zrv", -1), std::nullopt);
    EXPECT_EQ(elenco.vicina("/partite/1.zrv", 1), std::nullopt);
    // A game the list does not show has no neighbours in it.
    EXPECT_EQ(elenco.vicina("/altrove/2.zrv", 1), std::nullopt);
    // indiceDi gives the shown position of an id, so id 1, at the bottom, is at 3. An unknown id
    // gives none.
    EXPECT_EQ(elenco.indiceDi(1), std::size_t {3});
    EXPECT_EQ(elenco.indiceDi(9), std::nullopt);
}

TEST(ElencoPartite, TheDateIsTheLocalTimeOfTheFile)
{
    ElencoPartite elenco;
    std::tm data {};
    data.tm_year = 2026 - 1900;
    // tm_mon 2 is March. The cell shows local time as year-month-day and hours:minutes, without
    // seconds.
    data.tm_mon = 2;
    data.tm_mday = 7;
    data.tm_hour = 21;
    data.tm_min = 5;
    data.tm_isdst = -1;
    elenco.imposta({riga(1, std::mktime(&data), {"A", "B"}, {0, 0}, {}, std::nullopt)});
    EXPECT_EQ(elenco.testo(0, ColonnaElenco::Data), "2026-03-07 21:05");
}

struct CasoCampi
{
    const char* nome;
    CampiFiltro campi;
    Filtro atteso;
};

class FiltroDeiCampi : public testing::TestWithParam<CasoCampi>
{
};

TEST_P(FiltroDeiCampi, IsTheLibrarysFilter)
{
    // Each case's typed fields are turned into a filter for the user "Bruno", and all six members
    // are compared.
    const Filtro filtro = FiltroDaCampi(GetParam().campi, "Bruno");
    const Filtro& atteso = GetParam().atteso;
    EXPECT_EQ(filtro.giocatore, atteso.giocatore);
    EXPECT_EQ(filtro.compagno, atteso.compagno);
    EXPECT_EQ(filtro.avversario, atteso.avversario);
    EXPECT_EQ(filtro.dal, atteso.dal);
    EXPECT_EQ(filtro.al, atteso.al);
    EXPECT_EQ(filtro.risultato, atteso.risultato);
}

// Blank fields and surrounding spaces are trimmed away, and UTF-8 names turn into the games'
// single-byte form. With no player typed, a partner or a result applies to the user. The "al" day
// becomes the midnight that begins the next day, so 2026-03-31 gives Mezzanotte("2026-04-01").
const CasoCampi casiCampi[] = {
    {"Empty", {}, {}},
    {"BlanksAreNoName", {"  ", " \t", "", "", "", std::nullopt}, {}},
    {"NamesTrimmedAndInTheGamesEncoding", {" Nicol\xC3\xB2 ", "", "Zeno ", "", "", std::nullopt},
        {"Nicol\xF2", "", "Zeno", std::nullopt, std::nullopt, std::nullopt}},
    {"PartnerOfTheUserWhenNoPlayer", {"", "Anna", "", "", "", std::nullopt},
        {"Bruno", "Anna", "", std::nullopt, std::nullopt, std::nullopt}},
    {"ResultOfTheUserWhenNoPlayer", {"", "", "", "", "", Filtro::Risultato::Persa},
        {"Bruno", "", "", std::nullopt, std::nullopt, Filtro::Risultato::Persa}},
    {"ResultOfThePlayerTyped", {"Carla", "", "", "", "", Filtro::Risultato::Vinta},
        {"Carla", "", "", std::nullopt, std::nullopt, Filtro::Risultato::Vinta}},
    {"UnfinishedOfTheUser", {"", "", "", "", "", Filtro::Risultato::NonFinita},
        {"Bruno", "", "", std::nullopt, std::nullopt, Filtro::Risultato::NonFinita}},
    {"DaysFromMidnightToTheNextMidnight", {"", "", "", "2026-03-01", "2026-03-31", std::nullopt},
        {"", "", "", Mezzanotte("2026-03-01"), Mezzanotte("2026-04-01"), std::nullopt}},
};

INSTANTIATE_TEST_SUITE_P(Casi, FiltroDeiCampi, testing::ValuesIn(casiCampi),
    [](const testing::TestParamInfo<CasoCampi>& caso) { return std::string(caso.param.nome); });

TEST(ElencoPartite, MidnightIsLocalAndCountsDaysAcrossMonths)
{
    std::tm data {};
    data.tm_year = 2026 - 1900;
    data.tm_mon = 3;
    data.tm_mday = 1;
    data.tm_isdst = -1;
    // The second argument adds days: 2026-03-31 plus 1 is local midnight of 1 April (tm_mon 3),
    // across the end of the month.
    EXPECT_EQ(Mezzanotte("2026-03-31", 1), static_cast<std::int64_t>(std::mktime(&data)));
}

} // namespace
} // namespace zarvo

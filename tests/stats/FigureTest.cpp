// A player's history over simulated games: the figures must be those the
// simulator's own record of the same games gives, and files that cannot be
// read are listed without stopping the others.

#include "stats/Figure.h"

#include "base/Cp1252.h"
#include "stats/Raccolta.h"
#include "stats/RiepilogoMani.h"
#include "support/TempDir.h"
#include "support/ZrvWriter.h"

#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <nlohmann/json.hpp>
#include <regex>

namespace zarvo {
namespace {

namespace fs = std::filesystem;

// The simulator's arguments for each game: both table sizes, every match
// length with victory points, seatings and styles that change who sits where.
const char* const simulate[] = {
    "--players 2 --hands 2 --seed 11",
    "--players 2 --hands 3 --seed 12 --style pickup",
    "--players 4 --hands 4 --seed 13",
    "--players 4 --hands 3 --seed 14 --seating mirror",
    "--players 4 --hands 2 --seed 15 --marks utf8",
    "--players 4 --hands 3 --seed 16 --style pickup",
};

// Runs the simulator binary named by ZARVO_SIM. It writes the game to zrv and the simulator's
// record to verita. A nonzero exit fails the test, but ASSERT_EQ returns only from this helper, so
// callers go on.
void simula(const std::string& argomenti, const fs::path& zrv, const fs::path& verita)
{
    const std::string comando
        = std::string(ZARVO_SIM) + " " + argomenti + " -o " + zrv.string() + " --truth " + verita.string();
    ASSERT_EQ(std::system(comando.c_str()), 0) << comando;
}

// The figures the simulator's record gives, keyed by the sorted names.
struct Attese
{
    // Players are keyed by their one name and pairs by their two names sorted, so the key does not
    // depend on where each sits.
    std::map<std::vector<std::string>, FigureGiocatore> giocatori;
    std::map<std::vector<std::string>, FigureGiocatore> coppie;
};

// Adds one game, as seen from side squadra, to figure. Each hand adds to the hand count and to the
// sum of hand totals. Clean burraco are BurrachiPuliti divided by 200, and dirty ones are the
// side's melds of 7 or more cards less the clean ones. A closure counts when Chiusura is positive,
// and a pozzetto when PozzettoNonPreso is 0.
void conta(FigureGiocatore& figure, const nlohmann::json& verita, const std::string& squadra,
    const std::string& avversari)
{
    ++figure.partite;
    for (const auto& mano : verita["hands"]) {
        const auto& punteggio = mano["score"][squadra];
        ++figure.mani;
        figure.sommaTotaliMano += punteggio["TotaleMano"].get<int>();
        // For example, BurrachiPuliti 400 with three melds of at least 7 cards gives 2 clean
        // burraco and 1 dirty one.
        const int puliti = punteggio["BurrachiPuliti"].get<int>() / 200;
        int lunghi = 0;
        for (const auto& gioco : mano["melds"][squadra])
            lunghi += gioco.size() >= 7;
        figure.burrachiPuliti += puliti;
        figure.burrachiSporchi += lunghi - puliti;
        figure.chiusure += punteggio["Chiusura"].get<int>() > 0;
        figure.pozzetti += punteggio["PozzettoNonPreso"].get<int>() == 0;
    }
    const auto& vp = verita["victory_points"];
    // A record without victory points counts as unfinished and adds no win, draw or loss.
    if (vp.is_null()) {
        ++figure.nonFinite;
        return;
    }
    const int nostri = vp[squadra];
    const int loro = vp[avversari];
    figure.victoryPointFatti += nostri;
    figure.victoryPointSubiti += loro;
    figure.vinte += nostri > loro;
    figure.pari += nostri == loro;
    figure.perse += nostri < loro;
}

void aggiungi(Attese& attese, const nlohmann::json& verita)
{
    const int giocatori = verita["players"];
    // With four players, seats 1 and 3 form team13 and seats 2 and 4 form team24. With two
    // players, seat 1 plays seat 2.
    const std::array<std::vector<int>, 2> seggi = giocatori == 4
        ? std::array<std::vector<int>, 2> {{{1, 3}, {2, 4}}}
        : std::array<std::vector<int>, 2> {{{1}, {2}}};
    for (std::size_t lato = 0; lato < 2; ++lato) {
        const std::string squadra = lato == 0 ? "team13" : "team24";
        const std::string avversari = lato == 0 ? "team24" : "team13";
        std::vector<std::string> nomi;
        for (const int seggio : seggi[lato]) {
            // Names are converted to Cp1252 to match the names the figures hold.
            nomi.push_back(Utf8ToCp1252(verita["names"][std::to_string(seggio)].get<std::string>()));
            // Each player of a side receives the whole side's figures for the game.
            conta(attese.giocatori[{nomi.back()}], verita, squadra, avversari);
        }
        // Only a side of two players forms a pair; sorting its names builds the same key whatever
        // the seating.
        if (nomi.size() == 2) {
            std::sort(nomi.begin(), nomi.end());
            conta(attese.coppie[nomi], verita, squadra, avversari);
        }
    }
}

// Putting every counter in one tuple lets a single EXPECT_EQ compare them all and print them on
// failure.
auto campi(const FigureGiocatore& f)
{
    return std::tuple(f.partite, f.mani, f.vinte, f.pari, f.perse, f.nonFinite, f.victoryPointFatti,
        f.victoryPointSubiti, f.sommaTotaliMano, f.burrachiPuliti, f.burrachiSporchi, f.chiusure, f.pozzetti);
}

void confronta(const std::vector<FigureGiocatore>& calcolate,
    const std::map<std::vector<std::string>, FigureGiocatore>& attese)
{
    // Equal sizes plus every computed entry finding its key means both sides hold the same keys.
    ASSERT_EQ(calcolate.size(), attese.size());
    for (const FigureGiocatore& figure : calcolate) {
        SCOPED_TRACE(Cp1252ToUtf8(figure.nome));
        const auto attesa = attese.find(figure.giocatori);
        ASSERT_NE(attesa, attese.end());
        EXPECT_EQ(campi(figure), campi(attesa->second));
    }
}

TEST(Statistiche, FiguresEqualThoseOfTheSimulatorsRecord)
{
    test::TempDir cartella;
    Attese attese;
    std::vector<nlohmann::json> verita;
    for (std::size_t i = 0; i < std::size(simulate); ++i) {
        const fs::path zrv = cartella / ("partita-" + std::to_string(i) + ".zrv");
        const fs::path json = cartella / ("verita-" + std::to_string(i) + ".json");
        simula(simulate[i], zrv, json);
        std::ifstream file(json);
        verita.push_back(nlohmann::json::parse(file));
        aggiungi(attese, verita.back());
    }

    // The games are expected back in file-name order, partita-0 to partita-5, matching the record
    // at the same index.
    const Raccolta raccolta = LeggiPartite({cartella.percorso().string()});
    EXPECT_TRUE(raccolta.nonLetti.empty());
    ASSERT_EQ(raccolta.partite.size(), verita.size());
    for (std::size_t i = 0; i < verita.size(); ++i) {
        SCOPED_TRACE(simulate[i]);
        const RiassuntoPartita& partita = raccolta.partite[i];
        EXPECT_EQ(partita.file, (cartella / ("partita-" + std::to_string(i) + ".zrv")).string());
        EXPECT_EQ(partita.errori, 0);
        EXPECT_EQ(partita.mani(), static_cast<int>(verita[i]["hands"].size()));
        EXPECT_EQ(partita.lati[0].totale, verita[i]["totals"]["team13"]);
        EXPECT_EQ(partita.lati[1].totale, verita[i]["totals"]["team24"]);
        // Every simulated game reaches its victory points, so both sides must have them.
        ASSERT_TRUE(partita.lati[0].victoryPoint && partita.lati[1].victoryPoint);
        EXPECT_EQ(*partita.lati[0].victoryPoint, verita[i]["victory_points"]["team13"]);
        EXPECT_EQ(*partita.lati[1].victoryPoint, verita[i]["victory_points"]["team24"]);
    }

    const Figure figure = CalcolaFigure(raccolta.partite, "");
    confronta(figure.giocatori, attese.giocatori);
    confronta(figure.coppie, attese.coppie);
}

TEST(Statistiche, TheUserComesFirstWhateverTheCase)
{
    test::TempDir cartella;
    simula(simulate[2], cartella / "a.zrv", cartella / "a.json");
    simula(simulate[3], cartella / "b.zrv", cartella / "b.json");
    const Raccolta raccolta = LeggiPartite({cartella.percorso().string()});
    const Figure senzaUtente = CalcolaFigure(raccolta.partite, "");
    ASSERT_GE(senzaUtente.giocatori.size(), 2U);
    // The last player when no user is named becomes the user, spelled in upper case; the name
    // match ignores case, yet the original spelling must come first, both alone and within the
    // first pair.
    const std::string ultimo = senzaUtente.giocatori.back().nome;
    std::string maiuscolo = ultimo;
    for (char& c : maiuscolo)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));

    const Figure figure = CalcolaFigure(raccolta.partite, maiuscolo);
    EXPECT_EQ(figure.giocatori.front().nome, ultimo);
    ASSERT_FALSE(figure.coppie.empty());
    const auto& primaCoppia = figure.coppie.front().giocatori;
    EXPECT_NE(std::find(primaCoppia.begin(), primaCoppia.end(), ultimo), primaCoppia.end());
}

// A simulated game whose first end of hand lost its two payload bytes.
void scriviDanneggiata(const fs::path& sorgente, const fs::path& destinazione)
{
    const std::string byte = test::LeggiFile(sorgente);
    // The literal is split after \x02 because a hex escape would otherwise also consume the
    // following 3. [\s\S]{2} takes any two bytes, newlines included, and only the first match is
    // replaced.
    const std::regex fineMano("\x02"
                              "3[\\s\\S]{2}\x04");
    test::ScriviFile(destinazione,
        std::regex_replace(byte, fineMano,
            "\x02"
            "3\x04",
            std::regex_constants::format_first_only));
}

TEST(Statistiche, UnreadableFilesAreListedAndDamagedGamesScoredAsFarAsTheyGo)
{
    test::TempDir cartella;
    simula(simulate[0], cartella / "sana.zrv", cartella / "sana.json");
    fs::create_directory(cartella / "vecchie");
    scriviDanneggiata(cartella / "sana.zrv", cartella / "vecchie" / "DANNEGGIATA.ZRV");
    test::ScriviFile(cartella / "rifiutata.zrv", "abc");
    test::ScriviFile(cartella / "corta.zrv", "\xAB\xBB");
    test::ScriviFile(cartella / "note.txt", "non una partita");
    const std::string assente = (cartella / "assente.zrv").string();

    // The missing path comes first and the folder is scanned after it, including the subfolder and
    // its upper-case extension. note.txt ends up in neither list.
    const Raccolta raccolta = LeggiPartite({assente, cartella.percorso().string()});

    ASSERT_EQ(raccolta.partite.size(), 2U);
    EXPECT_EQ(raccolta.partite[0].file, (cartella / "sana.zrv").string());
    EXPECT_EQ(raccolta.partite[0].errori, 0);
    EXPECT_EQ(raccolta.partite[1].file, (cartella / "vecchie" / "DANNEGGIATA.ZRV").string());
    EXPECT_GT(raccolta.partite[1].errori, 0);
    EXPECT_FALSE(raccolta.annullata);
    // The damaged game never got to its victory points: counted as unfinished,
    // so that wins, draws, losses and unfinished games add up to the games.
    EXPECT_FALSE(raccolta.partite[1].lati[0].victoryPoint);
    // Both players of the two-player game sit in both games, so each has 2 games, 1 of them
    // unfinished.
    for (const FigureGiocatore& figure : CalcolaFigure(raccolta.partite, "").giocatori) {
        SCOPED_TRACE(Cp1252ToUtf8(figure.nome));
        EXPECT_EQ(figure.partite, 2);
        EXPECT_EQ(figure.nonFinite, 1);
        EXPECT_EQ(figure.vinte + figure.pari + figure.perse + figure.nonFinite, figure.partite);
    }

    // Unreadable files are listed with the missing path first, then the folder's files by name:
    // corta before rifiutata.
    ASSERT_EQ(raccolta.nonLetti.size(), 3U);
    EXPECT_EQ(raccolta.nonLetti[0].file, assente);
    EXPECT_EQ(raccolta.nonLetti[0].errore, testoFileInesistente);
    EXPECT_EQ(raccolta.nonLetti[1].file, (cartella / "corta.zrv").string());
    EXPECT_FALSE(raccolta.nonLetti[1].errore.empty());
    EXPECT_EQ(raccolta.nonLetti[2].file, (cartella / "rifiutata.zrv").string());
    EXPECT_EQ(raccolta.nonLetti[2].errore, "Il file scelto \xE8 corrotto e non pu\xF2 essere aperto.");
}

TEST(Statistiche, ACancelledRunReadsNoMoreFilesAndSaysSo)
{
    test::TempDir cartella;
    simula(simulate[0], cartella / "a.zrv", cartella / "a.json");
    // The flag is already set, so no file is read. The last progress is (0, 1): one file found,
    // none done. The starting value {9, 9} shows whether the callback was never called.
    const std::atomic<bool> annulla = true;
    using Avanzato = std::pair<std::size_t, std::size_t>;
    Avanzato ultimo {9, 9};
    const Raccolta raccolta = LeggiPartite(
        {cartella.percorso().string()},
        [&](std::size_t fatti, std::size_t totale) {
            ultimo = {fatti, totale};
        },
        &annulla);
    EXPECT_TRUE(raccolta.annullata);
    EXPECT_TRUE(raccolta.partite.empty());
    EXPECT_EQ(ultimo, Avanzato(0, 1));
}

TEST(RiepilogoRilievi, ARowPerKindAndPlayerCountsTheMarksOfEachHandShown)
{
    Revisione revisione;
    revisione.seduti = {"Anna", "Bruno"};
    const auto segna = [&](std::int32_t mano, const char* giocatore, TipoRilievo tipo) {
        Rilievo rilievo;
        rilievo.mano = mano;
        rilievo.giocatore = giocatore;
        rilievo.tipo = tipo;
        revisione.rilievi.push_back(rilievo);
    };
    segna(1, "Bruno", TipoRilievo::ScartoRegalato);
    segna(1, "Bruno", TipoRilievo::ScartoUsato);
    segna(2, "Bruno", TipoRilievo::ScartoRegalato);
    segna(2, "Anna", TipoRilievo::MattaScartata);
    // A hand not finished yet is not in the summary.
    segna(3, "Anna", TipoRilievo::ChiusoConCarte);

    using enum TipoRilievo;
    // Each kind gets a row per seated player, zero counts included, holding counts for hands 1 and
    // 2 and their total. Hand 3 is outside the hands asked for, so Anna's ChiusoConCarte stays 0.
    const std::vector<RigaRilievi> attese = {
        {ScartoRegalato, "Anna", {0, 0}, 0},
        {ScartoRegalato, "Bruno", {1, 1}, 2},
        {ScartoUsato, "Anna", {0, 0}, 0},
        {ScartoUsato, "Bruno", {1, 0}, 1},
        {MattaScartata, "Anna", {0, 1}, 1},
        {MattaScartata, "Bruno", {0, 0}, 0},
        {ChiusoConCarte, "Anna", {0, 0}, 0},
        {ChiusoConCarte, "Bruno", {0, 0}, 0},
    };
    EXPECT_EQ(RigheRilievi(revisione, {1, 2}), attese);
}

} // namespace
} // namespace zarvo

// Whole matches written by the simulator, replayed to the end with no window:
// at every end of hand the table, the melds and both sides' scores must be
// what the simulator itself dealt, played and scored.

#include "engine/AmbienteSenzaFinestre.h"
#include "engine/Riproduzione.h"
#include "engine/Sessione.h"
#include "log/Analisi.h"
#include "log/Partita.h"
#include "support/TempDir.h"

#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace zarvo {
namespace {

// One replay case. nome names the test instance and is what PrintTo prints. campione names a
// sample pair in the sample directory or, when empty, hands argomenti to the simulator.
struct Partitella
{
    std::string nome;
    // A sample of the repository, or simulator arguments for a fresh game.
    std::string campione;
    std::string argomenti;
    // The seat whose player name is given to the replay, and which the replay must report as its
    // starting seat.
    int posizioneMia;
};

// Lets gtest print the parameter by its name instead of its bytes.
void PrintTo(const Partitella& partita, std::ostream* uscita)
{
    *uscita << partita.nome;
}

// Both overloads turn a pile into a plain vector of ints, so a table pile and a truth array
// compare directly.
std::vector<int> carte(const Mazzo& mazzo)
{
    return {mazzo.begin(), mazzo.end()};
}

std::vector<int> carte(const nlohmann::json& elenco)
{
    return elenco.get<std::vector<int>>();
}

// Columns are numbered from 1. Zero slots are empty cells and are skipped, so each meld becomes
// the list of its cards in slot order.
std::vector<std::vector<int>> giochi(const GrigliaGiochi& griglia)
{
    std::vector<std::vector<int>> elenco;
    for (int j = 1; j <= griglia.conta(); ++j) {
        std::vector<int> gioco;
        for (const Carta carta : griglia.gioco(j))
            if (carta != 0)
                gioco.push_back(carta);
        elenco.push_back(gioco);
    }
    return elenco;
}

PunteggioSquadra punteggio(const nlohmann::json& squadra)
{
    // The seven score fields are read in the order the aggregate takes its members.
    return {squadra["CarteScese"], squadra["BurrachiPuliti"], squadra["BurrachiSporchi"], squadra["Chiusura"],
        squadra["PozzettoNonPreso"], squadra["CarteRimaste"], squadra["TotaleMano"]};
}

// The seat drawn at each place (bottom, left, top, right) for the viewer's seat; 0 when empty.
std::array<int, 4> seggiPerPosto(int giocatori, int posizioneMia)
{
    // Seats go round 1..4: viewer 2 gives {2, 3, 4, 1} and viewer 4 gives {4, 1, 2, 3}.
    if (giocatori == 4)
        return {posizioneMia, posizioneMia % 4 + 1, (posizioneMia + 1) % 4 + 1, (posizioneMia + 2) % 4 + 1};
    // With two players, viewer 1 sees seat 2 on the left and viewer 2 sees seat 1 on the right;
    // the top place and the remaining side place hold 0.
    return posizioneMia == 1 ? std::array {1, 2, 0, 0} : std::array {2, 0, 0, 1};
}

// Parameterised over Partitella; m_cartella gives each test its own directory for generated files.
class PartiteSimulate : public testing::TestWithParam<Partitella>
{
protected:
    // The game and the simulator's truth about it.
    std::pair<std::filesystem::path, nlohmann::json> partita()
    {
        const Partitella& caso = GetParam();
        // Both paths first point at the sample pair; an empty campione replaces them with files in
        // the temporary directory.
        std::filesystem::path zrv = std::filesystem::path(ZARVO_SAMPLES_DIR) / (caso.campione + ".zrv");
        std::filesystem::path verita = std::filesystem::path(ZARVO_SAMPLES_DIR) / (caso.campione + ".json");
        if (caso.campione.empty()) {
            zrv = m_cartella / "partita.zrv";
            verita = m_cartella / "partita.json";
            // The simulator writes the game to zrv and its truth to the JSON file; a nonzero exit
            // is reported, but the test still goes on to parse.
            const std::string comando = std::string(ZARVO_SIM) + " " + caso.argomenti + " -o " + zrv.string()
                + " --truth " + verita.string();
            EXPECT_EQ(std::system(comando.c_str()), 0) << comando;
        }
        // The truth file is parsed in either case.
        std::ifstream file(verita);
        return {zrv, nlohmann::json::parse(file)};
    }

    test::TempDir m_cartella;
};

TEST_P(PartiteSimulate, ReplayEndsEveryHandWithTheSimulatorsTableAndScores)
{
    const auto [zrv, verita] = partita();
    AmbienteSenzaFinestre esterno;
    Sessione sessione(esterno.ambiente());
    Partita& analisi = sessione.partita();
    analisi.NomeFile = zrv.string();
    // Gioco runs on the match with the environment's report before anything is replayed, and the
    // match must hold at least one move.
    Gioco(analisi, esterno.ambiente().report);
    ASSERT_GT(analisi.NumMosse(), 0);

    // The replay is asked to play as the name found at the chosen seat, and must map that name
    // back to the same seat.
    const std::string utente = analisi.NomiGiocatori(GetParam().posizioneMia);
    const EsitoReplay esito = Riproduci(sessione, utente, esterno);
    const StatoGioco& stato = sessione.stato();

    // Any report raised while loading or replaying fails the test, and the message names the first
    // report's position.
    EXPECT_TRUE(esterno.report().segnalazioni().empty()) << esterno.report().segnalazioni().front().posizione;
    ASSERT_EQ(esito.posizioneIniziale, GetParam().posizioneMia);
    const auto& mani = verita["hands"];
    // There must be one recorded end of hand for each hand in the truth.
    ASSERT_EQ(esito.fini.size(), mani.size());

    const int giocatori = verita["players"];
    const auto seggi = seggiPerPosto(giocatori, esito.posizioneIniziale);
    // Seats 1 and 3 form team13 and seats 2 and 4 form team24; the viewer's team is noi.
    const bool noiSono13 = esito.posizioneIniziale == 1 || esito.posizioneIniziale == 3;
    const std::string squadraNoi = noiSono13 ? "team13" : "team24";
    const std::string squadraLoro = noiSono13 ? "team24" : "team13";
    int totaleNoi = 0;
    int totaleLoro = 0;
    // For each hand, the table captured at its end must match the truth pile by pile, place by
    // place, meld by meld and score by score.
    for (std::size_t h = 0; h < mani.size(); ++h) {
        SCOPED_TRACE("hand " + std::to_string(h + 1));
        const auto& attesa = mani[h];
        const FineManoRegistrata& fine = esito.fini[h];
        const StatoGioco& tavolo = fine.tavolo;
        EXPECT_EQ(fine.mano, attesa["hand"]);
        EXPECT_EQ(carte(tavolo.Tallone), carte(attesa["stock"]));
        EXPECT_EQ(carte(tavolo.Scarti), carte(attesa["discards"]));
        EXPECT_EQ(carte(tavolo.Pozzetto1), carte(attesa["pozzetto1"]));
        EXPECT_EQ(carte(tavolo.Pozzetto2), carte(attesa["pozzetto2"]));
        const std::array<const Mazzo*, 4> manoDelPosto
            = {&tavolo.ManoMia, &tavolo.ManoSinistra, &tavolo.ManoCompagno, &tavolo.ManoDestra};
        // Places with seat 0 are empty in a two-player game and are skipped.
        for (std::size_t posto = 0; posto < 4; ++posto) {
            if (seggi[posto] != 0) {
                EXPECT_EQ(carte(*manoDelPosto[posto]), carte(attesa["hands"][std::to_string(seggi[posto])]))
                    << "place " << posto;
            }
        }
        EXPECT_EQ(giochi(tavolo.GiochiNoi), attesa["melds"][squadraNoi].get<std::vector<std::vector<int>>>());
        EXPECT_EQ(
            giochi(tavolo.GiochiLoro), attesa["melds"][squadraLoro].get<std::vector<std::vector<int>>>());

        EXPECT_EQ(fine.punteggio[0], punteggio(attesa["score"][squadraNoi]));
        EXPECT_EQ(fine.punteggio[1], punteggio(attesa["score"][squadraLoro]));
        // Totals summed from the per-hand totals must equal the running totals recorded at each
        // end of hand.
        totaleNoi += fine.punteggio[0].TotaleMano;
        totaleLoro += fine.punteggio[1].TotaleMano;
        EXPECT_EQ(fine.totaleNoi, totaleNoi);
        EXPECT_EQ(fine.totaleLoro, totaleLoro);
    }

    EXPECT_EQ(totaleNoi, verita["totals"][squadraNoi]);
    EXPECT_EQ(totaleLoro, verita["totals"][squadraLoro]);
    // The table's "Punti" after the last move, the last hand's included.
    EXPECT_EQ(
        sessione.modello().lblScore.testo, std::to_string(totaleNoi) + " a " + std::to_string(totaleLoro));
    // The truth holds victory points only when the replay finished the match's last hand, and the
    // two must agree before the points are compared.
    ASSERT_EQ(esito.ultimaManoFinita, !verita["victory_points"].is_null());
    if (esito.ultimaManoFinita) {
        EXPECT_EQ(stato.VictoryPointNoi, verita["victory_points"][squadraNoi]);
        EXPECT_EQ(stato.VictoryPointLoro, verita["victory_points"][squadraLoro]);
    }
}

// Cases from stored samples; the same sample is replayed from different seats.
INSTANTIATE_TEST_SUITE_P(Campioni, PartiteSimulate,
    testing::Values(Partitella {"DueGiocatori", "partita-2-giocatori", "", 1},
        Partitella {"DueGiocatoriDalSecondo", "partita-2-giocatori", "", 2},
        Partitella {"QuattroGiocatori", "partita-4-giocatori", "", 1},
        Partitella {"QuattroGiocatoriDaEst", "partita-4-giocatori", "", 2},
        Partitella {"QuattroGiocatoriRaccolte", "partita-4-giocatori-raccolte", "", 4}),
    [](const auto& info) { return info.param.nome; });

// Cases the simulator generates at test time, each with its own seed, player count and options.
INSTANTIATE_TEST_SUITE_P(Simulate, PartiteSimulate,
    testing::Values(Partitella {"Due3Mani", "", "--players 2 --hands 3 --seed 101", 1},
        Partitella {"Due4ManiRaccolte", "", "--players 2 --hands 4 --seed 102 --style pickup", 2},
        Partitella {"Quattro4ManiSpecchio", "", "--players 4 --hands 4 --seed 103 --seating mirror", 3},
        Partitella {"Quattro3ManiRaccolte", "", "--players 4 --hands 3 --seed 104 --style pickup", 4},
        Partitella {"Quattro2ManiUtf8", "", "--players 4 --hands 2 --seed 105 --marks utf8", 1}),
    [](const auto& info) { return info.param.nome; });

} // namespace
} // namespace zarvo

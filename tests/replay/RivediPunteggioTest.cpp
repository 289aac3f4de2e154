// The score window shown again (P, "Punteggio") is the last finished hand's
// own: its number in the heading and every figure seen from the chair the
// table is seen from now, as a headless replay from that chair gives them.

#include "engine/AmbienteSenzaFinestre.h"
#include "engine/Riproduzione.h"
#include "engine/Sessione.h"
#include "log/Analisi.h"
#include "log/CodiceMessaggio.h"
#include "log/Partita.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zarvo {
namespace {

struct Caso
{
    const char* campione;
    int posizioneMia;
};

void PrintTo(const Caso& caso, std::ostream* uscita)
{
    *uscita << caso.campione << " from seat " << caso.posizioneMia;
}

class RivediPunteggio : public testing::TestWithParam<Caso>
{
protected:
    void apri(Sessione& sessione) const
    {
        Partita& partita = sessione.partita();
        partita.NomeFile = (std::filesystem::path(ZARVO_SAMPLES_DIR) / GetParam().campione).string() + ".zrv";
        CollectingErrorReport report;
        Gioco(partita, report);
        ASSERT_GT(partita.NumMosse(), 0);
    }

    // The hands' ends as the headless replay from a seat meets them, which is what `zarvo-cli replay` prints.
    std::vector<FineManoRegistrata> fini(int posizioneMia) const
    {
        AmbienteSenzaFinestre esterno;
        Sessione sessione(esterno.ambiente());
        apri(sessione);
        return Riproduci(sessione, sessione.partita().NomiGiocatori(posizioneMia), esterno).fini;
    }
};

TEST_P(RivediPunteggio, ShowsTheLastFinishedHandFromTheChairTheTableIsSeenFrom)
{
    AmbienteSenzaFinestre esterno;
    Sessione sessione(esterno.ambiente());
    apri(sessione);
    const Partita& partita = sessione.partita();
    sessione.Carica(partita.NomiGiocatori(GetParam().posizioneMia));
    EXPECT_FALSE(sessione.PunteggioDaRivedere());

    // A few moves into the next hand, and the last move of the match.
    std::vector<std::int32_t> mosse;
    for (std::int32_t n = 1; n <= partita.NumMosse(); ++n) {
        if (partita.Mosse(n).front() == +CodiceMessaggio::FineSmazzata)
            mosse.push_back(std::min(n + 5, partita.NumMosse()));
    }
    ASSERT_GE(mosse.size(), 2u);

    const int giocatori = partita.NumGiocatori;
    for (int rotazioni = 0; rotazioni < giocatori; ++rotazioni) {
        for (std::size_t mano = 0; mano < mosse.size(); ++mano) {
            SCOPED_TRACE(std::to_string(rotazioni) + " turns, hand " + std::to_string(mano + 1));
            // As a user does: a jump there, then the turns, then P.
            sessione.VaiAMossa(mosse[mano]);
            for (int giro = 0; giro < rotazioni; ++giro)
                sessione.Antiorario();
            const auto punteggio = sessione.PunteggioDaRivedere();
            const auto attese = fini(sessione.stato().PosizioneMia);
            for (int giro = rotazioni; giro % giocatori != 0; ++giro)
                sessione.Antiorario();

            ASSERT_TRUE(punteggio);
            ASSERT_EQ(attese.size(), mosse.size());
            const FineManoRegistrata& attesa = attese[mano];
            EXPECT_EQ(punteggio->ManoCorrente, attesa.mano);
            EXPECT_EQ(punteggio->Punteggio, attesa.punteggio);
            EXPECT_EQ(punteggio->TotaleNoi, attesa.totaleNoi);
            EXPECT_EQ(punteggio->TotaleLoro, attesa.totaleLoro);
        }
    }
}

TEST_P(RivediPunteggio, TheLastHandShowsTheVictoryPointsOfTheChair)
{
    AmbienteSenzaFinestre esterno;
    Sessione sessione(esterno.ambiente());
    apri(sessione);
    sessione.Carica(sessione.partita().NomiGiocatori(GetParam().posizioneMia));
    sessione.VaiAMossa(sessione.partita().NumMosse());
    const StatoGioco dallaSedia = sessione.stato();
    sessione.Antiorario();

    const auto punteggio = sessione.PunteggioDaRivedere();

    ASSERT_TRUE(punteggio);
    EXPECT_EQ(punteggio->ManoCorrente, sessione.partita().Durata);
    EXPECT_EQ(punteggio->VictoryPointNoi, dallaSedia.VictoryPointLoro);
    EXPECT_EQ(punteggio->VictoryPointLoro, dallaSedia.VictoryPointNoi);
    EXPECT_EQ(punteggio->TotaleNoi, dallaSedia.TotaleLoro);
}

INSTANTIATE_TEST_SUITE_P(Campioni, RivediPunteggio,
    testing::Values(
        Caso {"partita-2-giocatori", 1}, Caso {"partita-4-giocatori", 1}, Caso {"partita-4-giocatori", 2}));

} // namespace
} // namespace zarvo

// Jumping to a move must leave the session exactly where taking the moves
// one by one leaves it: on the samples and on simulated matches, from
// several seats, with damaged moves, and with the point of view turned,
// where the moves are taken from a table loaded at the chair turned to.

#include "engine/AmbienteSenzaFinestre.h"
#include "engine/Sessione.h"
#include "log/Analisi.h"
#include "log/Partita.h"
#include "support/ConfrontoTavolo.h"
#include "support/TempDir.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

namespace zarvo {
namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr int passoVerifiche = 7;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr int passoVerifiche = 7;
#else
constexpr int passoVerifiche = 1;
#endif
#else
constexpr int passoVerifiche = 1;
#endif

struct Caso
{
    std::string nome;
    // A sample of the repository, or simulator arguments for a fresh game.
    std::string campione;
    std::string argomenti;
    int posizioneMia;
    // Every so many moves one is cut short; 0 leaves the game whole.
    int guastoOgni;
    // The move after which the viewer turns the point of view; -1 never.
    int rotazioneDopo;
    // How many times it is turned there.
    int rotazioni = 1;
};

void PrintTo(const Caso& caso, std::ostream* uscita)
{
    *uscita << caso.nome;
}

// Cuts a move's payload in half, or swaps its code for another kind.
void guasta(Partita& partita, int ogni)
{
    if (ogni == 0)
        return;
    ListaTesti mosse;
    for (int n = 1; n <= partita.NumMosse(); ++n) {
        const std::string_view mossa = partita.Mosse(n);
        if (n % ogni == ogni / 2)
            mosse.aggiungi(mossa.substr(0, 1 + (mossa.size() - 1) / 2));
        else if (n % (3 * ogni) == 1)
            mosse.aggiungi(std::string(1, mossa.front() == '.' ? ',' : '.'), mossa.substr(1));
        else
            mosse.aggiungi(mossa);
    }
    partita.Mosse = std::move(mosse);
}

struct Posizione
{
    StatoGioco stato;
    ModelloTavolo modello;
    std::vector<ManoSegnata> mani;
};

class Salti : public testing::TestWithParam<Caso>
{
protected:
    void SetUp() override
    {
        const Caso& caso = GetParam();
        m_file = std::filesystem::path(ZARVO_SAMPLES_DIR) / (caso.campione + ".zrv");
        if (caso.campione.empty()) {
            m_file = m_cartella / "partita.zrv";
            const std::string comando
                = std::string(ZARVO_SIM) + " " + caso.argomenti + " -o " + m_file.string() + " >/dev/null";
            ASSERT_EQ(std::system(comando.c_str()), 0) << comando;
        }

        // The reference: loaded from the chair the turns lead to, then every move taken in turn.
        AmbienteSenzaFinestre esterno;
        Sessione avanti(esterno.ambiente());
        apri(avanti, sediaFinale());
        m_attese.push_back({avanti.stato(), avanti.modello(), avanti.ManiFinite()});
        for (int n = 1; n <= avanti.partita().NumMosse(); ++n) {
            avanti.tavolo().Step();
            m_attese.push_back({avanti.stato(), avanti.modello(), avanti.ManiFinite()});
        }
    }

    void apri(Sessione& sessione, int posizioneMia)
    {
        Partita& partita = sessione.partita();
        partita.NomeFile = m_file.string();
        CollectingErrorReport report;
        Gioco(partita, report);
        ASSERT_GT(partita.NumMosse(), 0);
        guasta(partita, GetParam().guastoOgni);
        sessione.Carica(partita.NomiGiocatori(posizioneMia));
    }

    // The viewer's seat after the case's turns.
    int sediaFinale()
    {
        AmbienteSenzaFinestre esterno;
        Sessione sessione(esterno.ambiente());
        apri(sessione, GetParam().posizioneMia);
        for (int giro = 0; GetParam().rotazioneDopo >= 0 && giro < GetParam().rotazioni; ++giro)
            sessione.Antiorario();
        return sessione.stato().PosizioneMia;
    }

    // The session under test, turned as the case says after taking moves forward.
    void prepara(Sessione& sessione)
    {
        apri(sessione, GetParam().posizioneMia);
        const int rotazione = GetParam().rotazioneDopo;
        if (rotazione < 0)
            return;
        for (int n = 1; n <= rotazione; ++n)
            sessione.tavolo().Step();
        for (int giro = 0; giro < GetParam().rotazioni; ++giro)
            sessione.Antiorario();
    }

    int ultima() const { return static_cast<int>(m_attese.size()) - 1; }

    testing::AssertionResult comeAvanti(const Sessione& sessione, int n) const
    {
        if (sessione.MossaCorrente() != n)
            return testing::AssertionFailure()
                << "move " << n << ": MossaCorrente " << sessione.MossaCorrente();
        const Posizione& attesa = m_attese[static_cast<std::size_t>(n)];
        if (const std::string campo = test::PrimaDifferenza(sessione.stato(), attesa.stato); !campo.empty())
            return testing::AssertionFailure() << "move " << n << ": StatoGioco." << campo;
        if (const std::string campo = test::PrimaDifferenza(sessione.modello(), attesa.modello);
            !campo.empty())
            return testing::AssertionFailure() << "move " << n << ": ModelloTavolo." << campo;
        // The match summary: the hands scored so far, passed over or not.
        if (sessione.ManiFinite() != attesa.mani)
            return testing::AssertionFailure()
                << "move " << n << ": ManiFinite, " << sessione.ManiFinite().size() << " hands instead of "
                << attesa.mani.size();
        return testing::AssertionSuccess();
    }

    test::TempDir m_cartella;
    std::filesystem::path m_file;
    std::vector<Posizione> m_attese;
};

TEST_P(Salti, JumpForwardToEveryMove)
{
    AmbienteSenzaFinestre esterno(true);
    Sessione sessione(esterno.ambiente());
    prepara(sessione);
    esterno.svuotaRegistro();
    for (int n = 0; n <= ultima(); n += passoVerifiche) {
        sessione.VaiAMossa(n);
        ASSERT_TRUE(comeAvanti(sessione, n));
    }
    // Silent: nothing reached the outside while jumping.
    EXPECT_TRUE(esterno.registro().empty()) << esterno.registro().front();
}

// Snapshots closer than the hand starts, so that jumps also start in the middle of a hand.
constexpr std::int32_t passoFitto = 13;

TEST_P(Salti, JumpBackFromTheEndToEveryMove)
{
    AmbienteSenzaFinestre esterno;
    Sessione sessione(esterno.ambiente(), passoFitto);
    prepara(sessione);
    for (int n = ultima(); n >= 0; n -= passoVerifiche) {
        sessione.VaiAMossa(ultima());
        ASSERT_TRUE(comeAvanti(sessione, ultima()));
        sessione.VaiAMossa(n);
        ASSERT_TRUE(comeAvanti(sessione, n));
    }
}

TEST_P(Salti, RandomJumpsAndStepsOnFromThere)
{
    AmbienteSenzaFinestre esterno;
    Sessione sessione(esterno.ambiente(), passoFitto);
    prepara(sessione);
    std::mt19937 caso(static_cast<unsigned>(ultima()));
    std::uniform_int_distribution<int> mossa(0, ultima());
    for (int volta = 0; volta < 200 / passoVerifiche; ++volta) {
        const int n = mossa(caso);
        sessione.VaiAMossa(n);
        ASSERT_TRUE(comeAvanti(sessione, n));
        // The forward replay goes on from a jump as from the moves before it.
        if (n < ultima()) {
            sessione.tavolo().Step();
            ASSERT_TRUE(comeAvanti(sessione, n + 1));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Campioni, Salti,
    testing::Values(Caso {"DueGiocatori", "partita-2-giocatori", "", 1, 0, -1},
        Caso {"DueGiocatoriRuotata", "partita-2-giocatori", "", 2, 0, 40},
        Caso {"DueGiocatoriRuotataAllInizio", "partita-2-giocatori", "", 1, 0, 0},
        Caso {"DueGiocatoriRuotataDopo1", "partita-2-giocatori", "", 1, 0, 1},
        Caso {"DueGiocatoriRuotataDopo2", "partita-2-giocatori", "", 2, 0, 2},
        Caso {"DueGiocatoriRuotataDueVolte", "partita-2-giocatori", "", 1, 0, 1, 2},
        Caso {"QuattroGiocatori", "partita-4-giocatori", "", 1, 0, -1},
        Caso {"QuattroGiocatoriDaEstGuasta", "partita-4-giocatori", "", 2, 11, -1},
        Caso {"QuattroGiocatoriRuotata", "partita-4-giocatori", "", 3, 0, 150},
        Caso {"QuattroGiocatoriRuotataAllInizio", "partita-4-giocatori", "", 1, 0, 0},
        Caso {"QuattroGiocatoriRuotataDopo1", "partita-4-giocatori", "", 2, 0, 1, 3},
        Caso {"QuattroGiocatoriRuotataDopo2", "partita-4-giocatori", "", 1, 0, 2},
        Caso {"QuattroGiocatoriQuattroRotazioni", "partita-4-giocatori", "", 1, 0, 1, 4},
        Caso {"QuattroGiocatoriRaccolte", "partita-4-giocatori-raccolte", "", 4, 0, 0}),
    [](const auto& info) { return info.param.nome; });

INSTANTIATE_TEST_SUITE_P(Simulate, Salti,
    testing::Values(Caso {"Due2Mani", "", "--players 2 --hands 2 --seed 201", 1, 0, -1},
        Caso {"Due3ManiDalSecondo", "", "--players 2 --hands 3 --seed 202", 2, 0, -1},
        Caso {"Due2ManiGuasta", "", "--players 2 --hands 2 --seed 203", 1, 7, -1},
        Caso {"Due2ManiRuotata", "", "--players 2 --hands 2 --seed 204", 2, 0, 90},
        Caso {"Due2ManiRaccolteGuastaRuotata", "", "--players 2 --hands 2 --seed 205 --style pickup", 1, 13,
            33},
        Caso {"Quattro2Mani", "", "--players 4 --hands 2 --seed 206", 1, 0, -1},
        Caso {"Quattro2ManiDaOvest", "", "--players 4 --hands 2 --seed 207 --seating mirror", 4, 0, -1},
        Caso {"Quattro3ManiGuasta", "", "--players 4 --hands 3 --seed 208", 3, 5, -1},
        Caso {"Quattro2ManiRuotata", "", "--players 4 --hands 2 --seed 209 --style pickup", 2, 0, 120},
        Caso {"Quattro2ManiGuastaRuotata", "", "--players 4 --hands 2 --seed 210", 1, 17, 61},
        Caso {"Quattro1ManoUtf8", "", "--players 4 --hands 1 --seed 211 --marks utf8", 2, 0, -1}),
    [](const auto& info) { return info.param.nome; });

} // namespace
} // namespace zarvo

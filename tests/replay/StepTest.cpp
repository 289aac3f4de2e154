#include "support/TavolaDiProva.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace zarvo;

namespace {

// The status line and the event processing, the two things Step itself
// does around a move's handler.
std::vector<std::string> PassiDelCursore(const AmbienteSenzaFinestre& esterno)
{
    std::vector<std::string> righe;
    for (const std::string& riga : esterno.registro())
        if (riga.starts_with("Stato") || riga == "ElaboraEventi")
            righe.push_back(riga);
    return righe;
}

} // namespace

TEST(StepTest, AMoveThatFailsInTheDispatcherIsReportedWithItsCodeAndProcessesNoEvents)
{
    struct Caso
    {
        const char* mossa;
        const char* parametro;
    };
    const Caso casi[] = {
        {"+99999999999", "+"}, // a turn number past 32 bits
        {".02ZZ", "."}, // a hex pair worth more than a byte
        {")G", ")"},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.mossa);
        test::TavolaSeduta t;
        t.Siedi(4, 1, 2);
        t.partita.Mosse.aggiungi(caso.mossa);

        EXPECT_EQ(t.tavolo.Step(), 0);

        EXPECT_EQ(t.sessione.MossaCorrente(), 1);
        EXPECT_EQ(t.Registro(), std::vector<std::string> {"Stato  Mossa 1 di 1"});
        ASSERT_EQ(t.Segnalazioni().size(), 1U);
        EXPECT_EQ(t.Segnalazioni()[0].posizione, 101);
        EXPECT_EQ(t.Segnalazioni()[0].parametro, caso.parametro);
    }
}

TEST(StepTest, AFailedMoveDoesNotStopTheTurnThatFollows)
{
    test::TavolaSeduta t;
    t.Siedi(4, 1, 2);
    t.partita.Mosse.aggiungi(".02ZZ");
    t.partita.Mosse.aggiungi("+3");
    t.partita.Mosse.aggiungi(",3");

    t.tavolo.StepGiocatore();

    EXPECT_EQ(t.sessione.MossaCorrente(), 2);
    EXPECT_EQ(t.stato.PosizioneToken, 3);
    EXPECT_EQ(PassiDelCursore(t.esterno),
        (std::vector<std::string> {"Stato  Mossa 1 di 3", "Stato  Mossa 2 di 3", "ElaboraEventi"}));
}

TEST(StepTest, ASuspensionShowsItsModalPopUpThenEndsTheProgram)
{
    test::TavolaSeduta t;
    t.Siedi(4, 1, 2);
    t.partita.Mosse.aggiungi("F");
    t.partita.Mosse.aggiungi("+2");

    t.tavolo.Step();

    const std::vector<std::string> registro = t.Registro();
    ASSERT_GE(registro.size(), 3U);
    EXPECT_EQ(std::vector<std::string>(registro.begin(), registro.begin() + 3),
        (std::vector<std::string> {"Stato  Mossa 1 di 2",
            "Messaggio 16 6000 modale=1 Rilevata una sospensione del gioco. Impossibile continuare.",
            "TerminaProgramma"}));
    EXPECT_TRUE(t.esterno.programmaTerminato());
    EXPECT_EQ(t.stato.PosizioneToken, 0);
    EXPECT_TRUE(t.Segnalazioni().empty());
}

TEST(StepTest, AMoveCodeOutsideTheListIsCountedAndDoesNothingElse)
{
    struct Caso
    {
        const char* mossa;
        int codice;
    };
    const Caso casi[] = {
        {"Z0102", 'Z'}, {"(0102", '('}, // just below the first code
        {"40102", '4'}, // just past the last digit code
        {"\xE8", 0xE8}, // a byte above 127 is its own code, not a negative one
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.codice);
        test::Tavola t;
        const Mazzo mano = t.stato.ManoMia;
        const std::string azione = t.modello.lblAzione.testo;
        t.partita.Mosse.aggiungi(caso.mossa);

        EXPECT_EQ(t.tavolo.Step(), caso.codice);

        EXPECT_EQ(t.sessione.MossaCorrente(), 1);
        EXPECT_EQ(t.esterno.registro(), (std::vector<std::string> {"Stato  Mossa 1 di 1", "ElaboraEventi"}));
        EXPECT_EQ(t.stato.ManoMia, mano);
        EXPECT_EQ(t.modello.lblAzione.testo, azione);
        EXPECT_TRUE(t.esterno.report().segnalazioni().empty());
    }
}

TEST(StepTest, StepGiocatoreRunsAWholeTurnAndStopsAfterTheNextTurnMove)
{
    // Seat 2 holds 85, 81, 77, ..., 45 and the stock's top card is 41: it
    // draws, opens with three cards, adds one, discards, and the turn passes.
    test::Tavola t;
    for (const char* mossa : {",2", "/0255514D", "0020149", ".0245", "+3", ",3"})
        t.partita.Mosse.aggiungi(mossa);

    t.tavolo.StepGiocatore();

    EXPECT_EQ(t.sessione.MossaCorrente(), 5);
    // The handlers process events inside their flights too: only the status lines count the moves.
    std::vector<std::string> stati;
    for (const std::string& riga : PassiDelCursore(t.esterno))
        if (riga.starts_with("Stato"))
            stati.push_back(riga);
    EXPECT_EQ(stati,
        (std::vector<std::string> {"Stato  Mossa 1 di 6", "Stato  Mossa 2 di 6", "Stato  Mossa 3 di 6",
            "Stato  Mossa 4 di 6", "Stato  Mossa 5 di 6"}));
    EXPECT_EQ(t.esterno.registro().back(), "ElaboraEventi");
    EXPECT_TRUE(t.esterno.report().segnalazioni().empty());
    EXPECT_EQ(t.stato.ManoSinistra.conta(), 11 + 1 - 3 - 1 - 1);
    ASSERT_EQ(t.stato.GiochiLoro.conta(), 1);
    EXPECT_EQ(t.stato.Scarti(t.stato.Scarti.conta()), 69);
    EXPECT_EQ(t.stato.PosizioneToken, 3);

    // The last move, then nothing is left.
    t.tavolo.StepGiocatore();
    EXPECT_EQ(t.sessione.MossaCorrente(), 7);
    EXPECT_EQ(t.stato.ManoCompagno.conta(), 12);
}

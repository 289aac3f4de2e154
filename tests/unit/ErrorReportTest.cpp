/*
 * Tests the error reporting path. TestoSegnalazione formats a Segnalazione into a seven-line CRLF
 * text. Protetto runs a callable and, when it throws a RuntimeError or bad_alloc, gives one
 * Segnalazione to the report and returns false. CollectingErrorReport keeps every Segnalazione in
 * arrival order and can also pass each one to a callback. Sequence, a container indexed from 1,
 * throws a RuntimeError for any index outside its elements.
 */
#include "base/ErrorReport.h"

#include "base/Sequence.h"

#include <cerrno>
#include <gtest/gtest.h>
#include <new>

using namespace zarvo;

namespace {

TEST(TestoSegnalazione, IsSevenLinesJoinedByCrLfWithNoBreakAfterTheLast)
{
    // The fields, in order, are position, error number, description and parameter, as the expected
    // text below shows.
    const Segnalazione segnalazione {201, 5, "Chiamata di routine o argomento non validi", "46"};

    EXPECT_EQ(TestoSegnalazione("zarvo", segnalazione),
        "========================\r\n"
        "Applicativo: zarvo (1.0)\r\n"
        "Posizione: 201\r\n"
        "Numero: 5\r\n"
        "Descrizione: Chiamata di routine o argomento non validi\r\n"
        "Parametro: 46\r\n"
        "========================");
}

TEST(TestoSegnalazione, KeepsTheParameterLineWhenTheParameterIsEmpty)
{
    const Segnalazione segnalazione {2, 76, "Impossibile trovare il percorso", ""};

    const std::string testo = TestoSegnalazione("zarvo", segnalazione);

    // Even with an empty parameter its line is kept, ending right after "Parametro: ", before the
    // closing rule.
    EXPECT_NE(testo.find("\r\nParametro: \r\n========================"), std::string::npos) << testo;
    EXPECT_TRUE(testo.ends_with("\r\n========================")) << testo;
}

TEST(Protetto, ReportsARuntimeErrorWithItsPositionAndParameter)
{
    CollectingErrorReport report;

    // The parameter here is a plain string; the expected report takes number 6 and the description
    // "Overflow" from the overflow error.
    const bool riuscito = Protetto(report, 123, "x", [] { throw RuntimeError::overflow(); });

    EXPECT_FALSE(riuscito);
    const Segnalazione attesa {123, 6, "Overflow", "x"};
    EXPECT_EQ(report.segnalazioni(), std::vector {attesa});
}

TEST(Protetto, BuildsTheParameterOnlyWhenSomethingFails)
{
    CollectingErrorReport report;
    int parametriCostruiti = 0;
    // The parameter can also be a callable. Counting its calls shows it runs only after a failure,
    // so building it costs nothing when the call succeeds.
    const auto parametro = [&] {
        ++parametriCostruiti;
        return std::string("46");
    };

    EXPECT_TRUE(Protetto(report, 201, parametro, [] {}));
    EXPECT_EQ(parametriCostruiti, 0);

    EXPECT_FALSE(Protetto(report, 201, parametro, [] { throw RuntimeError::argomentoNonValido(); }));
    EXPECT_EQ(parametriCostruiti, 1);
    ASSERT_EQ(report.segnalazioni().size(), 1u);
    EXPECT_EQ(report.segnalazioni().front().parametro, "46");
}

TEST(Protetto, ReportsExhaustedMemoryAsARuntimeError)
{
    CollectingErrorReport report;

    // bad_alloc is not a RuntimeError but must still be reported, with the number of
    // memoriaEsaurita.
    Protetto(report, 200, "", [] { throw std::bad_alloc(); });

    ASSERT_EQ(report.segnalazioni().size(), 1u);
    EXPECT_EQ(report.segnalazioni().front().numero, RuntimeError::memoriaEsaurita().numero());
}

TEST(CollectingErrorReport, PassesEveryReportOnInOrderSoTheLastShownIsTheLatest)
{
    std::vector<int> mostrate;
    // The callback sees each report as it arrives, so positions 2 then 3 reach it in the order the
    // errors were thrown.
    CollectingErrorReport report([&](const Segnalazione& s) { mostrate.push_back(s.posizione); });

    Protetto(report, 2, "", [] { throw RuntimeError::daErrno(ENOENT); });
    Protetto(report, 3, "", [] { throw RuntimeError::daErrno(EACCES); });

    EXPECT_EQ(mostrate, (std::vector {2, 3}));
    ASSERT_EQ(report.segnalazioni().size(), 2u);
    EXPECT_EQ(report.segnalazioni().back().posizione, 3);
}

TEST(Sequence, IsNumberedFromOneAndRefusesEveryOtherIndex)
{
    Sequence<std::string> mosse {"+1", "+2"};

    EXPECT_EQ(mosse(1), "+1");
    EXPECT_EQ(mosse(2), "+2");
    // 0 and -1 lie below the first index, and 3 lies past the last of the two elements.
    for (const int indice : {0, 3, -1}) {
        try {
            mosse(indice);
            ADD_FAILURE() << "index " << indice << " was accepted";
        } catch (const RuntimeError& errore) {
            EXPECT_EQ(errore.numero(), RuntimeError::indiceFuoriIntervallo().numero());
        }
    }
}

TEST(Sequence, ClosesTheGapWhenAnElementIsRemoved)
{
    Sequence<int> carte {10, 20, 30};

    // rimuovi also counts from 1: removing 2 drops 20 and closes the gap, and then 3 is past the
    // end of the two remaining elements.
    carte.rimuovi(2);

    EXPECT_EQ(carte, (Sequence<int> {10, 30}));
    EXPECT_THROW(carte.rimuovi(3), RuntimeError);
}

} // namespace

// Where each command of the replay goes, as every face binds it.

#include "review/Navigazione.h"

#include "engine/IndiceMosse.h"
#include "log/CodiceMessaggio.h"
#include "log/Partita.h"
#include "review/Revisione.h"

#include <gtest/gtest.h>
#include <set>

namespace zarvo {
namespace {

// Two hands of eight moves: turns begin after moves 1, 3 and 6, the second
// hand after move 5; marks lie on moves 3 and 7.
struct PartitaDiProva
{
    // The log of the two hands; Durata is 2, matching the two '3' moves that end a hand.
    Partita partita;
    IndiceMosse indice;
    Revisione revisione;

    PartitaDiProva()
    {
        partita.Durata = 2;
        // Each character becomes a one-character move, so move n is the character at index n-1:
        // moves 1, 3 and 6 are '+', and moves 5 and 8 are '3'.
        for (const char codice : std::string("+x+x3+x3"))
            partita.Mosse.aggiungi(std::string(1, codice));
        // Built only after every move has been added, because the index is taken from the finished
        // log.
        indice = IndiceMosse(partita);
        // The two marks differ only in their move; every other field is the same for both.
        for (const std::int32_t mossa : {3, 7})
            revisione.rilievi.push_back(
                {mossa, 1, 1, "Anna", TipoRilievo::MattaScartata, 53, 1, std::nullopt});
    }
};

// One row of the table: the command, the move it starts from, and the move it should reach, or
// nullopt when it goes to no move.
struct CasoComando
{
    ComandoNavigazione comando;
    std::int32_t da;
    std::optional<std::int32_t> meta;
};

TEST(MossaDelComando, EachCommandGoesToItsMove)
{
    using enum ComandoNavigazione;
    static_assert(+CodiceMessaggio::Token == '+' && +CodiceMessaggio::FineSmazzata == '3');
    const PartitaDiProva prova;
    // The edges covered: stepping back from 0 stays at 0, turn and hand jumps past the last start
    // reach the end at 8, and mark jumps beyond the first or last mark give nullopt.
    const CasoComando casi[] = {
        {Inizio, 4, 0},
        {Fine, 4, 8},
        {Indietro, 4, 3},
        {Indietro, 0, 0},
        {TurnoPrecedente, 4, 3},
        {TurnoPrecedente, 3, 1},
        {TurnoPrecedente, 1, 0},
        {TurnoSuccessivo, 3, 6},
        {TurnoSuccessivo, 6, 8},
        {ManoPrecedente, 7, 5},
        {ManoPrecedente, 5, 0},
        {ManoSuccessiva, 0, 5},
        {ManoSuccessiva, 5, 8},
        {RilievoSuccessivo, 0, 3},
        {RilievoSuccessivo, 3, 7},
        {RilievoSuccessivo, 7, std::nullopt},
        {RilievoPrecedente, 8, 7},
        {RilievoPrecedente, 7, 3},
        {RilievoPrecedente, 3, std::nullopt},
        // Commands that play, show or turn something go to no move.
        {Avanti, 4, std::nullopt},
        {GiocaOPausa, 4, std::nullopt},
        {Punteggio, 4, std::nullopt},
        {ComeLaVidi, 4, std::nullopt},
        {Revisione, 4, std::nullopt},
        {Ruota, 4, std::nullopt},
    };
    // The last argument, 8, is the move count of the log, which is also where Fine is expected to
    // land.
    for (const CasoComando& caso : casi)
        EXPECT_EQ(MossaDelComando(caso.comando, prova.indice, prova.revisione, caso.da, 8), caso.meta)
            << NomeComando(caso.comando) << " from " << caso.da;
}

TEST(NomeComando, EveryCommandHasOneNameTheFacesBind)
{
    std::set<std::string_view> nomi;
    for (const ComandoNavigazione comando : ComandiNavigazione()) {
        EXPECT_EQ(ComandoDaNome(NomeComando(comando)), comando) << NomeComando(comando);
        // insert reports false for a name it has already seen, so two commands sharing a name fail
        // here.
        EXPECT_TRUE(nomi.insert(NomeComando(comando)).second) << NomeComando(comando);
    }
    EXPECT_EQ(NomeComando(ComandoNavigazione::RilievoSuccessivo), "RilievoSuccessivo");
    // A name not in the list and the empty name both give no command.
    EXPECT_EQ(ComandoDaNome("ProssimoRilievo"), std::nullopt);
    EXPECT_EQ(ComandoDaNome(""), std::nullopt);
    std::set<std::string_view> tasti;
    // Each key may be bound only once; a repeated key fails and the key is printed.
    for (const auto& [tasto, comando] : TastiNavigazione())
        EXPECT_TRUE(tasti.insert(tasto).second) << tasto;
}

} // namespace
} // namespace zarvo

/*
 * Turns a replay into a Windows-1252 text table. For each recorded hand end it writes a heading
 * and one row per score item for both sides, then the match totals. Captions come from the score
 * window's catalogue context and are converted from UTF-8 before use.
 */
#include "Replay.h"

#include "Parole.h"
#include "base/Cp1252.h"
#include "base/Testi.h"
#include "base/Traduzione.h"
#include "engine/Riproduzione.h"
#include "log/Partita.h"
#include "scoring/VociPunteggio.h"

#include <cstdio>
#include <type_traits>

namespace zarvo {

namespace {

// A caption of the score window's rows in the tool's language, as Windows-1252 for the table.
std::string didascalia(const char* italiano)
{
    return Utf8ToCp1252(Traduci(LinguaParole(), contestoPunteggio, italiano));
}

// A row of the table: a caption and the two sides' values, ours first.
template<typename Valore> std::string riga(const std::string& titolo, const Valore& noi, const Valore& loro)
{
    // The caption is left-aligned in 24 columns and each value is right-aligned in 10. A longer
    // caption widens the row; snprintf cuts anything past 159 bytes.
    char testo[160];
    // Text and integer values need different conversions, chosen at compile time.
    if constexpr (std::is_same_v<Valore, std::string>)
        std::snprintf(testo, sizeof testo, "%-24s %10s %10s\n", titolo.c_str(), noi.c_str(), loro.c_str());
    else
        std::snprintf(testo, sizeof testo, "%-24s %10d %10d\n", titolo.c_str(), noi, loro);
    return testo;
}

// "Mano 2 di 4", then the sides' heads.
std::string intestazione(std::string mano)
{
    // The heading row has an empty caption, so the two side names sit over the value columns.
    return mano + '\n'
        + riga(std::string(), Utf8ToCp1252(Parola("zarvo::FinestraPunteggio", "Gioco")),
            Utf8ToCp1252(Parola("zarvo::FinestraPunteggio", "Avversari")));
}

std::string manoDi(std::int32_t mano, int Durata)
{
    return Utf8ToCp1252(
        Riempi(Parola("zarvo::FinestraPunteggio", "Mano %1 di %2"), {Cifre(mano), Cifre(Durata)}));
}

} // namespace

std::string ComeTabella(const Partita& partita, const StatoGioco& stato, const EsitoReplay& esito)
{
    std::string testo;
    const std::string totalePartita = didascalia(didascaliaTotalePartita);
    for (const FineManoRegistrata& fine : esito.fini) {
        testo += intestazione(manoDi(fine.mano, partita.Durata));
        for (const VocePunteggio& voce : VociPunteggio())
            testo += riga(didascalia(voce.didascalia), voce.mostrato(fine.punteggio[0]),
                voce.mostrato(fine.punteggio[1]));
        testo += riga(totalePartita, fine.totaleNoi, fine.totaleLoro) + '\n';
    }
    // Victory points appear only once the last hand is over, and are taken from the final state.
    if (esito.ultimaManoFinita)
        testo += riga(didascalia(didascaliaVictoryPoint), stato.VictoryPointNoi, stato.VictoryPointLoro);
    if (esito.sospeso)
        testo += Utf8ToCp1252(Parola("zarvo-cli", "Rilevata una sospensione del gioco.")) + '\n';
    return testo;
}

std::string PosizioneInTabella(const Partita& partita, std::int32_t mossa, const StatoGioco& stato)
{
    // The hand and the move share one heading line, followed by the match totals at that move.
    return intestazione(manoDi(stato.ManoCorrente, partita.Durata) + " \x97 "
               + Utf8ToCp1252(
                   Riempi(Parola("zarvo-cli", "Mossa %1 di %2"), {Cifre(mossa), Cifre(partita.NumMosse())})))
        + riga(didascalia(didascaliaTotalePartita), stato.TotaleNoi, stato.TotaleLoro);
}

} // namespace zarvo

/*
 * Turns one saved game file into a RiassuntoPartita. LeggiPartita opens the file in a windowless
 * session, replays and reviews it, and riassunto gathers the names by side, each side's hands and
 * the victory points. identitaDi hashes the players and stocks, so that one game's files from
 * different seats give the same identity. Failures come back as FileNonLetto with a reason, never
 * as an exception.
 */
#include "LetturaPartita.h"

#include "base/Sha256.h"
#include "engine/AmbienteSenzaFinestre.h"
#include "engine/Riproduzione.h"
#include "engine/Sessione.h"
#include "log/Apertura.h"
#include "log/Esadecimale.h"
#include "log/Partita.h"
#include "review/Revisore.h"
#include "scoring/ManoSegnata.h"

#include <algorithm>
#include <exception>
#include <sys/stat.h>

namespace zarvo {

namespace {

int burrachi(const GrigliaGiochi& giochi)
{
    int conta = 0;
    // Counts melds with seven or more nonzero entries; a zero is an empty slot.
    for (int j = 1; j <= giochi.conta(); ++j) {
        const auto& carte = giochi.gioco(j);
        conta += std::count_if(carte.begin(), carte.end(), [](Carta carta) { return carta != 0; }) >= 7;
    }
    return conta;
}

// The scoring already told the clean ones apart (200 points each); every
// other meld of seven cards or more is a dirty one.
ManoDiUnLato manoDiUnLato(const PunteggioSquadra& punteggio, const GrigliaGiochi& giochi)
{
    ManoDiUnLato mano;
    mano.totale = punteggio.TotaleMano;
    // BurrachiPuliti holds points: 400 gives 2. With three long melds, 3 - 2 = 1 dirty.
    mano.burrachiPuliti = punteggio.BurrachiPuliti / 200;
    mano.burrachiSporchi = burrachi(giochi) - mano.burrachiPuliti;
    mano.chiusura = punteggio.Chiusura != 0;
    mano.pozzettoPreso = punteggio.PozzettoNonPreso == 0;
    mano.voci = punteggio;
    return mano;
}

std::time_t dataDelFile(const std::string& percorso)
{
    struct stat informazioni
    {
    };
    // The file's modification time, or 0 when stat fails.
    return ::stat(percorso.c_str(), &informazioni) == 0 ? informazioni.st_mtime : 0;
}

// The names by seat, then the 108 cards of every stock in the order they
// came. The stock is the whole deck the hand is dealt from, the same in
// every seat's file; a file that never got to a deal has only its moves to
// tell it from another game of the same players.
std::string identitaDi(const Partita& partita)
{
    constexpr std::size_t carteDelTallone = 108;
    Sha256 impronta;
    // Each piece is hashed after its length in four big-endian bytes, so "ab" then "c" differs
    // from "a" then "bc".
    const auto pezzo = [&](std::string_view byte) {
        const std::uint32_t lunghezza = static_cast<std::uint32_t>(byte.size());
        const char prefisso[4] = {static_cast<char>(lunghezza >> 24), static_cast<char>(lunghezza >> 16),
            static_cast<char>(lunghezza >> 8), static_cast<char>(lunghezza)};
        impronta.aggiungi(std::string_view(prefisso, 4));
        impronta.aggiungi(byte);
    };
    const int giocatori = std::clamp(partita.NumGiocatori, 0, 4);
    pezzo(std::string(1, static_cast<char>(giocatori)));
    for (int seggio = 1; seggio <= giocatori; ++seggio)
        pezzo(partita.NomiGiocatori(seggio));
    std::string_view talloni = partita.TestoTalloni;
    // With no stocks, the moves are hashed instead, under the tag "mosse" rather than "talloni".
    if (talloni.empty()) {
        pezzo("mosse");
        partita.Mosse.perOgniTesto(pezzo);
        return impronta.fine();
    }
    pezzo("talloni");
    while (!talloni.empty()) {
        // Stocks are separated by a blank line, and the last one runs to the end of the text.
        const std::size_t fine = talloni.find("\r\n\r\n");
        const std::string_view testo = talloni.substr(0, fine);
        std::string carte;
        // Each stock is read as hex, and text that fails to decode is hashed as it stands. Bytes
        // past 108 are dropped.
        try {
            carte = DaEsadecimale(testo);
        } catch (const std::exception&) {
            carte = testo;
        }
        if (carte.size() > carteDelTallone)
            carte.resize(carteDelTallone);
        pezzo(carte);
        talloni.remove_prefix(fine == std::string_view::npos ? talloni.size() : fine + 4);
    }
    return impronta.fine();
}

RiassuntoPartita riassunto(const Partita& partita, const StatoGioco& stato, const EsitoReplay& esito,
    const AmbienteSenzaFinestre& esterno)
{
    RiassuntoPartita partitaLetta;
    partitaLetta.file = partita.NomeFile;
    partitaLetta.data = dataDelFile(partita.NomeFile);
    partitaLetta.errori = static_cast<int>(esterno.report().segnalazioni().size());
    const int giocatori = std::clamp(partita.NumGiocatori, 0, 4);
    for (int seggio = 1; seggio <= giocatori; ++seggio) {
        partitaLetta.giocatori.push_back(partita.NomiGiocatori(seggio));
        partitaLetta.lati[LatoDelSeggio(seggio)].giocatori.push_back(partita.NomiGiocatori(seggio));
    }
    // punteggio[0] and GiochiNoi belong to the side of PosizioneMia. The totals are overwritten
    // each hand, so the last hand's remain.
    for (const FineManoRegistrata& fine : esito.fini) {
        const std::size_t noi = LatoDelSeggio(fine.tavolo.PosizioneMia);
        LatoPartita& nostro = partitaLetta.lati[noi];
        LatoPartita& loro = partitaLetta.lati[1 - noi];
        nostro.mani.push_back(manoDiUnLato(fine.punteggio[0], fine.tavolo.GiochiNoi));
        loro.mani.push_back(manoDiUnLato(fine.punteggio[1], fine.tavolo.GiochiLoro));
        nostro.totale = fine.totaleNoi;
        loro.totale = fine.totaleLoro;
    }
    // Only a finished last hand sets victory points; otherwise both stay empty and the game counts
    // as unfinished.
    if (esito.ultimaManoFinita) {
        const std::size_t noi = LatoDelSeggio(stato.PosizioneMia);
        partitaLetta.lati[noi].victoryPoint = stato.VictoryPointNoi;
        partitaLetta.lati[1 - noi].victoryPoint = stato.VictoryPointLoro;
    }
    return partitaLetta;
}

} // namespace

std::optional<int> RiassuntoPartita::vincitore() const
{
    // No winner when either side lacks victory points or they are equal; otherwise the side index.
    if (!lati[0].victoryPoint || !lati[1].victoryPoint || *lati[0].victoryPoint == *lati[1].victoryPoint)
        return std::nullopt;
    return *lati[0].victoryPoint > *lati[1].victoryPoint ? 0 : 1;
}

std::variant<RiassuntoPartita, FileNonLetto> LeggiPartita(const std::string& percorso)
{
    try {
        // A fresh environment per file, so errori counts only this file's reports.
        AmbienteSenzaFinestre esterno;
        esterno.saltaVoli();
        Sessione sessione(esterno.ambiente());
        const EsitoApertura apertura = sessione.Apri(percorso);
        if (apertura == EsitoApertura::Errore) {
            // The reason is the last report's description, or empty if none was made.
            const auto& segnalazioni = esterno.report().segnalazioni();
            return FileNonLetto {
                percorso, segnalazioni.empty() ? std::string() : segnalazioni.back().descrizione};
        }
        if (apertura != EsitoApertura::Accettato)
            return FileNonLetto {percorso, std::string(AvvisoApertura(apertura))};
        const PartitaRivista rivista = RiproduciERivedi(sessione, "", esterno);
        RiassuntoPartita partitaLetta
            = riassunto(sessione.partita(), sessione.stato(), rivista.esito, esterno);
        partitaLetta.rilievi = rivista.revisione.Conteggi();
        partitaLetta.identita = identitaDi(sessione.partita());
        return partitaLetta;
    } catch (const std::exception& errore) {
        // Out of memory or the like on one file must not stop the others.
        return FileNonLetto {percorso, errore.what()};
    }
}

void OrdinaNonLetti(std::vector<FileNonLetto>& nonLetti)
{
    // Stable, so entries for one path keep their order.
    std::stable_sort(nonLetti.begin(), nonLetti.end(),
        [](const FileNonLetto& a, const FileNonLetto& b) { return a.file < b.file; });
}

} // namespace zarvo

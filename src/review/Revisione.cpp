/*
 * Names the kinds of mark, sums tallies, totals each player's marks and finds the mark a jump from
 * a move lands on, all over a Revisione that already holds its marks in move order. Conteggi walks
 * the seated names, the discards and the marks, each filtered by hand. Successivo and Precedente
 * binary-search the marks by the move MossaMostrata gives each one, so they depend on that order.
 * RivediPartita copies only the fields the replay reads into a fresh windowless session and hands
 * it to RiproduciERivedi, so the caller's game is never changed.
 */
#include "Revisione.h"

#include "Revisore.h"
#include "base/DaTradurre.h"
#include "engine/AmbienteSenzaFinestre.h"
#include "engine/Sessione.h"
#include "log/Partita.h"

#include <algorithm>

namespace zarvo {

// A value that matches none of the cases also leaves the switch, so it gets the closing's name,
// just as ChiusoConCarte does.
std::string_view NomeJsonRilievo(TipoRilievo tipo)
{
    switch (tipo) {
    case TipoRilievo::ScartoRegalato:
        return "pile_given";
    case TipoRilievo::ScartoUsato:
        return "discard_used";
    case TipoRilievo::MattaScartata:
        return "wild_discarded";
    case TipoRilievo::ChiusoConCarte:
        break;
    }
    return "caught";
}

// This uses the same fallback as NomeJsonRilievo: anything that leaves the switch gets the
// closing's label.
std::string_view EtichettaRilievo(TipoRilievo tipo)
{
    switch (tipo) {
    case TipoRilievo::ScartoRegalato:
        return ZARVO_DA_TRADURRE("Rilievi", "Scarto regalato");
    case TipoRilievo::ScartoUsato:
        return ZARVO_DA_TRADURRE("Rilievi", "Scarto usato dagli avversari");
    case TipoRilievo::MattaScartata:
        return ZARVO_DA_TRADURRE("Rilievi", "Matta scartata");
    case TipoRilievo::ChiusoConCarte:
        break;
    }
    return ZARVO_DA_TRADURRE("Rilievi", "Chiuso con carte in mano");
}

// Adds every field, points in hand included, and returns itself so that additions can chain.
ConteggioRilievi& ConteggioRilievi::operator+=(const ConteggioRilievi& altro)
{
    scarti += altro.scarti;
    scartiRegalati += altro.scartiRegalati;
    carteRegalate += altro.carteRegalate;
    scartiUsati += altro.scartiUsati;
    matteScartate += altro.matteScartate;
    chiusoConCarte += altro.chiusoConCarte;
    puntiInMano += altro.puntiInMano;
    return *this;
}

std::vector<ConteggioGiocatore> Revisione::Conteggi(std::optional<std::int32_t> mano) const
{
    std::vector<ConteggioGiocatore> conteggi;
    // Finds a name's tally by linear search and appends an empty one the first time the name is
    // seen. The returned reference is good only until the next call, because emplace_back may move
    // the elements.
    const auto di = [&](const std::string& nome) -> ConteggioRilievi& {
        auto trovato = std::find_if(
            conteggi.begin(), conteggi.end(), [&](const ConteggioGiocatore& c) { return c.nome == nome; });
        if (trovato == conteggi.end())
            return conteggi.emplace_back(ConteggioGiocatore {nome, {}}).conteggio;
        return trovato->conteggio;
    };
    // Seated names go in first, so they lead the result in seat order and get an entry even when
    // they have nothing to count. A name seated twice still gets only one entry.
    for (const std::string& nome : seduti)
        di(nome);
    // With no hand given, everything counts. With a hand given, only entries with that hand
    // counter count: mano 3 skips the marks of hands 2 and 4.
    const auto contato = [&](std::int32_t suaMano) { return !mano || *mano == suaMano; };
    for (const ScartiInUnaMano& fatti : scarti) {
        if (contato(fatti.mano))
            di(fatti.giocatore).scarti += fatti.quanti;
    }
    for (const Rilievo& rilievo : rilievi) {
        if (!contato(rilievo.mano))
            continue;
        ConteggioRilievi& conteggio = di(rilievo.giocatore);
        switch (rilievo.tipo) {
        case TipoRilievo::ScartoRegalato:
            ++conteggio.scartiRegalati;
            conteggio.carteRegalate += rilievo.carte;
            break;
        case TipoRilievo::ScartoUsato:
            ++conteggio.scartiUsati;
            break;
        case TipoRilievo::MattaScartata:
            ++conteggio.matteScartate;
            break;
        case TipoRilievo::ChiusoConCarte:
            ++conteggio.chiusoConCarte;
            // A closing that has no points adds 0.
            conteggio.puntiInMano += rilievo.punti.value_or(0);
            break;
        }
    }
    return conteggi;
}

std::int32_t MossaMostrata(const Rilievo& rilievo)
{
    // A closing at move 212 shows move 211. A closing at move 0 stays at 0 rather than going to
    // -1.
    return rilievo.tipo == TipoRilievo::ChiusoConCarte ? std::max(rilievo.mossa - 1, 0) : rilievo.mossa;
}

// The marks are in move order, and so are the moves they show: a closing
// shows the move before its own, which ends a hand and holds no other mark.
const Rilievo* Revisione::Successivo(std::int32_t mossa) const
{
    // upper_bound returns the first mark shown strictly after mossa, so the mark at the current
    // move is skipped. With shown moves 10, 20, 20, 30, a jump from 20 gives the mark at 30.
    const auto dopo = std::upper_bound(rilievi.begin(), rilievi.end(), mossa,
        [](std::int32_t m, const Rilievo& rilievo) { return m < MossaMostrata(rilievo); });
    return dopo == rilievi.end() ? nullptr : &*dopo;
}

const Rilievo* Revisione::Precedente(std::int32_t mossa) const
{
    // lower_bound stops at the first mark shown at or after mossa, so the mark before it is the
    // last one strictly earlier. With 10, 20, 20, 30, a jump from 20 gives 10, and a jump from 10
    // gives nullptr.
    const auto prima = std::lower_bound(rilievi.begin(), rilievi.end(), mossa,
        [](const Rilievo& rilievo, std::int32_t m) { return MossaMostrata(rilievo) < m; });
    return prima == rilievi.begin() ? nullptr : &*(prima - 1);
}

Revisione RivediPartita(const Partita& partita)
{
    // The replay runs in a session of its own, built on a windowless environment that has
    // saltaVoli called on it first.
    AmbienteSenzaFinestre esterno;
    esterno.saltaVoli();
    Sessione sessione(esterno.ambiente());
    // Only what the replay reads: the event list can be large.
    Partita& copia = sessione.partita();
    copia.NomeFile = partita.NomeFile;
    copia.NomeFileBreve = partita.NomeFileBreve;
    // A first pass sums the move texts so that riserva can size the copy's store once, for
    // NumMosse moves and their total bytes. A second pass then appends the moves in order.
    std::size_t byte = 0;
    partita.Mosse.perOgniTesto([&](std::string_view mossa) { byte += mossa.size(); });
    copia.Mosse.riserva(static_cast<std::size_t>(partita.NumMosse()), byte);
    partita.Mosse.perOgniTesto([&](std::string_view mossa) { copia.Mosse.aggiungi(mossa); });
    copia.NomiGiocatori = partita.NomiGiocatori;
    copia.NumGiocatori = partita.NumGiocatori;
    copia.Durata = partita.Durata;
    // An empty user name is passed, and only the marks are kept; the replay's outcome is dropped.
    return RiproduciERivedi(sessione, "", esterno).revisione;
}

} // namespace zarvo

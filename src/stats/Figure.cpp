/*
 * Adds up game summaries into one record per player and one per two-name side, then orders them
 * for display; it also extracts one player's victory points game by game. CalcolaFigure finds or
 * creates each record through figureDi, in a map keyed by the sorted names. It adds each game with
 * aggiungi, and then ordinate moves the records out and sorts them.
 */
#include "Figure.h"

#include "base/Cp1252.h"

#include <algorithm>
#include <map>

namespace zarvo {

namespace {

// lato must be 0 or 1, and the other side is 1 - lato. Hand figures come only from our side's
// hands. The rilievi of every listed player whose name is in the record are summed, so a
// partnership's record gets both partners' marks.
void aggiungi(FigureGiocatore& figure, const RiassuntoPartita& partita, std::size_t lato)
{
    const LatoPartita& nostro = partita.lati[lato];
    const LatoPartita& loro = partita.lati[1 - lato];
    ++figure.partite;
    figure.mani += partita.mani();
    for (const ManoDiUnLato& mano : nostro.mani) {
        figure.sommaTotaliMano += mano.totale;
        figure.burrachiPuliti += mano.burrachiPuliti;
        figure.burrachiSporchi += mano.burrachiSporchi;
        figure.chiusure += mano.chiusura;
        figure.pozzetti += mano.pozzettoPreso;
    }
    for (const ConteggioGiocatore& rilievi : partita.rilievi) {
        if (std::find(figure.giocatori.begin(), figure.giocatori.end(), rilievi.nome)
            != figure.giocatori.end())
            figure.rilievi += rilievi.conteggio;
    }
    // Without both sides' victory points, the game still adds its hands and marks but goes to
    // nonFinite, outside wins, draws, losses and victory points.
    if (!nostro.victoryPoint || !loro.victoryPoint) {
        ++figure.nonFinite;
        return;
    }
    figure.victoryPointFatti += *nostro.victoryPoint;
    figure.victoryPointSubiti += *loro.victoryPoint;
    if (*nostro.victoryPoint > *loro.victoryPoint)
        ++figure.vinte;
    else if (*nostro.victoryPoint < *loro.victoryPoint)
        ++figure.perse;
    else
        ++figure.pari;
}

bool dellUtente(const FigureGiocatore& figure, std::string_view utente)
{
    // An empty user name matches no record, so with no user the order is by games alone.
    return !utente.empty()
        && std::any_of(figure.giocatori.begin(), figure.giocatori.end(),
            [&](const std::string& nome) { return UgualiSenzaMaiuscole(nome, utente); });
}

std::vector<FigureGiocatore> ordinate(
    std::map<std::vector<std::string>, FigureGiocatore> perNome, std::string_view utente)
{
    std::vector<FigureGiocatore> elenco;
    for (auto& [nomi, figure] : perNome)
        elenco.push_back(std::move(figure));
    // Stable, so ties keep the map's order, which is the lexicographic order of the sorted name
    // lists.
    std::stable_sort(elenco.begin(), elenco.end(), [&](const FigureGiocatore& a, const FigureGiocatore& b) {
        const bool utenteA = dellUtente(a, utente);
        if (utenteA != dellUtente(b, utente))
            return utenteA;
        return a.partite > b.partite;
    });
    return elenco;
}

FigureGiocatore& figureDi(
    std::map<std::vector<std::string>, FigureGiocatore>& perNome, std::vector<std::string> nomi)
{
    // Sorting makes the key independent of seat order: ["B", "A"] and ["A", "B"] reach one record,
    // named "A e B".
    std::sort(nomi.begin(), nomi.end());
    FigureGiocatore& figure = perNome[nomi];
    // An empty giocatori marks a record that operator[] has just default-built, so the names are
    // set only once.
    if (figure.giocatori.empty()) {
        figure.giocatori = nomi;
        figure.nome = nomi.front();
        for (std::size_t i = 1; i < nomi.size(); ++i)
            figure.nome += " e " + nomi[i];
    }
    return figure;
}

} // namespace

Figure CalcolaFigure(const std::vector<RiassuntoPartita>& partite, std::string_view utente)
{
    std::map<std::vector<std::string>, FigureGiocatore> giocatori;
    std::map<std::vector<std::string>, FigureGiocatore> coppie;
    for (const RiassuntoPartita& partita : partite) {
        std::vector<std::string> contati;
        for (std::size_t lato = 0; lato < 2; ++lato) {
            const std::vector<std::string>& nomi = partita.lati[lato].giocatori;
            for (const std::string& nome : nomi) {
                // A name in two seats is one player: the game counts once, on the first side.
                if (std::find(contati.begin(), contati.end(), nome) != contati.end())
                    continue;
                contati.push_back(nome);
                aggiungi(figureDi(giocatori, {nome}), partita, lato);
            }
            // Only a side of exactly two names makes a partnership record.
            if (nomi.size() == 2)
                aggiungi(figureDi(coppie, nomi), partita, lato);
        }
    }
    return {ordinate(std::move(giocatori), utente), ordinate(std::move(coppie), utente)};
}

std::vector<PuntoSerie> SerieVictoryPoint(
    const std::vector<RiassuntoPartita>& partite, std::string_view giocatore)
{
    std::vector<PuntoSerie> serie;
    for (std::size_t i = 0; i < partite.size(); ++i) {
        const auto& lati = partite[i].lati;
        if (!lati[0].victoryPoint || !lati[1].victoryPoint)
            continue;
        // Side 0 is checked first and the loop stops at the first hit, so a name on both sides
        // gives one point, from side 0. Names are compared exactly here, with case.
        for (std::size_t lato = 0; lato < 2; ++lato) {
            if (std::find(lati[lato].giocatori.begin(), lati[lato].giocatori.end(), giocatore)
                == lati[lato].giocatori.end())
                continue;
            serie.push_back({i, *lati[lato].victoryPoint, *lati[1 - lato].victoryPoint});
            break;
        }
    }
    return serie;
}

} // namespace zarvo

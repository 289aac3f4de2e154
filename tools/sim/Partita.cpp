/*
 * Plays one simulated match from start to finish. The constructor picks the names, the seat that
 * receives the first card and the dealer seat. gioca then writes the preliminary messages and the
 * dealer move, plays each hand, and passes the totals and any victory points to the truth file.
 * Each hand shuffles a full deck, deals it on m_tavolo and runs turns seat by seat: a turn draws
 * or picks up, lays the melds that m_giocatore chooses, discards, and may end the hand. Each move
 * is first applied to m_tavolo, which throws on an illegal move, and only then written through
 * mossa.
 */
#include "Partita.h"

#include "Punteggio.h"
#include "Verita.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>
#include <type_traits>

namespace zarvo::sim {

namespace {

// A hand whose players keep taking the discard pile could go on for ever:
// past this many turns everyone draws from the stock, which runs out.
constexpr int turniConRaccolta = 200;
// giocaMano throws once the turn index goes past this, instead of looping for ever on a hand that
// never ends.
constexpr int turniMassimi = 2000;

// Each value in testa becomes one byte, followed by one byte per card, and the whole is
// hex-encoded. For example {3, 17} with no cards gives "0311".
std::string esadecimale(std::initializer_list<int> testa, const std::vector<Carta>& carte = {})
{
    std::vector<unsigned char> byte;
    for (int b : testa)
        byte.push_back(static_cast<unsigned char>(b));
    byte.insert(byte.end(), carte.begin(), carte.end());
    return ScrittoreZrv::esadecimale(byte);
}

} // namespace

Partita::Partita(const Impostazioni& impostazioni, ScrittoreZrv& scrittore)
    : m_impostazioni(impostazioni)
    , m_scrittore(scrittore)
    , m_casuale(impostazioni.seme)
    , m_chiacchiere(m_casuale)
    , m_giocatore(impostazioni.stile, m_casuale)
    , m_tavolo(impostazioni.numeroGiocatori)
{
    // m_nomiIscritti is indexed by seat from 1, so index 0 stays empty. m_nomi starts as a copy
    // and may then be swapped by the mirrored seating below.
    const int giocatori = impostazioni.numeroGiocatori;
    const auto nomi = m_chiacchiere.scegliNomi(giocatori);
    for (int posto = 1; posto <= giocatori; ++posto)
        m_nomiIscritti[static_cast<std::size_t>(posto)] = nomi[static_cast<std::size_t>(posto - 1)];
    m_nomi = m_nomiIscritti;

    m_postoDistribuzione = 1 + m_casuale.intero(giocatori);
    if (giocatori == 2) {
        // With two players the dealer is the other seat: 3 - 1 = 2 and 3 - 2 = 1.
        m_postoMazziere = 3 - m_postoDistribuzione;
        return;
    }
    // The dealer normally sits just before the seat that receives the first
    // card; a dealer just after it makes the table mirror the seating, and
    // the two seats across from each other that do not receive first swap
    // their players.
    const bool speculare = impostazioni.disposizione == Disposizione::Speculare
        || (impostazioni.disposizione == Disposizione::Casuale && m_casuale.probabilita(50));
    // (d + 2) % 4 + 1 is the seat before d on a four-seat table: d = 1 gives 4, and d = 4 gives 3.
    m_postoMazziere
        = speculare ? m_tavolo.postoSeguente(m_postoDistribuzione) : (m_postoDistribuzione + 2) % 4 + 1;
    if (speculare) {
        // Only m_nomi is swapped, so the name messages keep the order of registration. For
        // example, a first receiver at seat 2 swaps the names at seats 1 and 3.
        if (m_postoDistribuzione % 2 == 1)
            std::swap(m_nomi[2], m_nomi[4]);
        else
            std::swap(m_nomi[1], m_nomi[3]);
    }
}

Partita::~Partita() = default;

// Call this before gioca, which writes truth records only when m_verita is set. It reads m_nomi,
// so it sees the seating the constructor settled.
void Partita::apriVerita(const std::string& percorso)
{
    m_verita = std::make_unique<Verita>(
        percorso, m_impostazioni.numeroGiocatori, m_impostazioni.numeroMani, m_nomi);
}

void Partita::gioca()
{
    preliminari();
    mossaMazziere();
    for (int mano = 1; mano <= m_impostazioni.numeroMani; ++mano)
        giocaMano(mano);
    messaggio(24, "");
    messaggio(69, "");

    // The points stay empty unless both calls return a value, which happens only for 2 to 4 hands.
    // Each team's points are computed from its own side; for example, 1200 against 1000 over two
    // hands gives 12 and 8.
    std::optional<std::array<int, 2>> punti;
    const auto primi = victoryPoint(m_totali[0], m_totali[1], m_impostazioni.numeroMani);
    const auto secondi = victoryPoint(m_totali[1], m_totali[0], m_impostazioni.numeroMani);
    if (primi && secondi)
        punti = std::array<int, 2> {*primi, *secondi};
    if (m_verita)
        m_verita->chiudi(m_totali, punti);
}

void Partita::preliminari()
{
    const int giocatori = m_impostazioni.numeroGiocatori;
    std::string utenti;
    for (int posto = 1; posto <= giocatori; ++posto)
        utenti += (posto > 1 ? ", " : "") + m_nomiIscritti[static_cast<std::size_t>(posto)];
    messaggio(60, utenti);
    messaggio(9, "1" + std::to_string(giocatori));
    for (int posto = 1; posto <= giocatori; ++posto)
        messaggio(static_cast<char>(11 + posto), m_nomiIscritti[static_cast<std::size_t>(posto)]);
    messaggio(16, std::to_string(m_impostazioni.numeroMani));
    for (int posto = 1; posto <= giocatori; ++posto)
        messaggio(10, m_nomiIscritti[static_cast<std::size_t>(posto)]);
    const auto saluto = m_chiacchiere.saluto(m_nomi[static_cast<std::size_t>(m_postoDistribuzione)]);
    messaggio(saluto.codice, saluto.payload);
    messaggio(62, "");
}

void Partita::mossaMazziere()
{
    // The four cards cut to choose the dealer; the reader only lists them.
    std::vector<Carta> tagli;
    // New cards are drawn until there are four distinct ones. The payload is four card bytes, then
    // the dealing seat, then the dealer seat, as 12 hex digits.
    while (tagli.size() < 4) {
        const auto carta = static_cast<Carta>(1 + m_casuale.intero(carteTotali));
        if (std::ranges::find(tagli, carta) == tagli.end())
            tagli.push_back(carta);
    }
    std::vector<unsigned char> byte(tagli.begin(), tagli.end());
    byte.push_back(static_cast<unsigned char>(m_postoDistribuzione));
    byte.push_back(static_cast<unsigned char>(m_postoMazziere));
    mossa(')', ScrittoreZrv::esadecimale(byte));
}

void Partita::giocaMano(int numero)
{
    Tavolo::Mazzo mazzo;
    // The deck is filled with cards 1, 2, ... in order, then shuffled by Fisher-Yates from the
    // last place down. Each place i swaps with a random place from 0 to i.
    std::iota(mazzo.begin(), mazzo.end(), Carta {1});
    for (std::size_t i = mazzo.size() - 1; i > 0; --i)
        std::swap(mazzo[i], mazzo[static_cast<std::size_t>(m_casuale.intero(static_cast<int>(i) + 1))]);
    messaggio(52, "");
    // The whole shuffled deck is written, one byte per card, before distribuisci splits it into
    // pozzetti, hands and stock.
    mossa('*', ScrittoreZrv::esadecimale(std::vector<unsigned char>(mazzo.begin(), mazzo.end())));
    m_tavolo.distribuisci(mazzo, m_postoDistribuzione);

    int posto = m_postoDistribuzione;
    // The first turn belongs to the seat that received the first card. Picking up the discard pile
    // is allowed only in the first turniConRaccolta turns.
    for (int turno = 0; giocaTurno(numero, posto, turno < turniConRaccolta); ++turno) {
        if (turno > turniMassimi)
            throw std::logic_error("hand " + std::to_string(numero) + " does not end");
        posto = m_tavolo.postoSeguente(posto);
    }
}

bool Partita::giocaTurno(int numeroMano, int posto, bool puoRaccogliere)
{
    // Whether the stock is empty is read before this turn draws.
    const bool talloneFinito = m_tavolo.tallone().empty();
    // With the stock run out the hand ends at the turn of a seat that the
    // end-of-hand move can name; the others take the discard pile instead.
    if (talloneFinito && Giocatore::puoChiudere(posto)) {
        fineMano(numeroMano, posto, false);
        return false;
    }
    mossa('+', std::to_string(posto));
    std::optional<int> pilaRaccolta;
    // With the stock gone, a seat that cannot end the hand must pick up the pile. pilaRaccolta
    // keeps the pile's size before the pickup, for the truth file.
    if (talloneFinito || (puoRaccogliere && m_giocatore.vuoleRaccogliere(m_tavolo, posto))) {
        pilaRaccolta = static_cast<int>(m_tavolo.scarti().size());
        m_tavolo.raccogliScarti(posto);
        mossa('-', std::to_string(posto));
    } else {
        m_tavolo.pesca(posto);
        mossa(',', std::to_string(posto));
    }

    std::vector<Carta> calate;
    // Plays go on until m_giocatore returns none. calate collects every card moved to the melds in
    // this turn.
    while (const auto giocata = m_giocatore.prossimaGiocata(m_tavolo, posto)) {
        const std::vector<Carta> carte = eseguiGiocata(posto, *giocata);
        calate.insert(calate.end(), carte.begin(), carte.end());
        // Melding every card takes the pozzetto at once; play goes on.
        if (m_tavolo.mano(posto).empty())
            prendiPozzetto(posto);
    }

    // The discard comes after all the plays. If it empties the hand, the turn ends in the pozzetto
    // or in closing.
    const Carta carta = m_giocatore.scarto(m_tavolo, posto);
    m_tavolo.scarta(posto, carta);
    mossa('.', esadecimale({posto, carta}));
    if (m_verita)
        m_verita->registraTurno(posto, pilaRaccolta, calate, carta);
    if (m_tavolo.mano(posto).empty())
        return dopoManoVuota(numeroMano, posto);
    return true;
}

std::vector<Carta> Partita::eseguiGiocata(int posto, const Giocata& giocata)
{
    // The table applies the play before anything is written, so an illegal play throws with
    // nothing written. An opening returns all its cards, while an addition returns only the added
    // card. The addition's message gives the one-based meld index and the whole new meld.
    return std::visit(
        [&](const auto& g) {
            using Tipo = std::decay_t<decltype(g)>;
            if constexpr (std::is_same_v<Tipo, Apertura>) {
                m_tavolo.apri(posto, g.gioco);
                mossa('/', esadecimale({posto}, g.gioco.carte()));
                return g.gioco.carte();
            } else {
                m_tavolo.aggiungi(posto, g.indiceGioco, g.nuovo, g.carta);
                mossa('0', esadecimale({posto, g.indiceGioco + 1}, g.nuovo.carte()));
                return std::vector<Carta> {g.carta};
            }
        },
        giocata);
}

bool Partita::dopoManoVuota(int numeroMano, int posto)
{
    // When the pozzetto is available, the seat takes it and the hand goes on with the next seat.
    // Otherwise Tavolo::chiudi must accept the closing, and it throws unless the team has taken
    // the pozzetto and has a burraco.
    if (m_tavolo.pozzettoDisponibile(Tavolo::squadraDi(posto)) != 0) {
        prendiPozzetto(posto);
        return true;
    }
    m_tavolo.chiudi(posto);
    fineMano(numeroMano, posto, true);
    return false;
}

void Partita::prendiPozzetto(int posto)
{
    const int numero = m_tavolo.prendiPozzetto(posto);
    // The message code tells which of the two pozzetti the seat received.
    mossa(numero == 1 ? '1' : '2', std::to_string(posto));
}

void Partita::fineMano(int numeroMano, int posto, bool chiusa)
{
    if (!Giocatore::puoChiudere(posto))
        throw std::logic_error("end of hand named after seat " + std::to_string(posto));
    mossa('3', std::string {static_cast<char>(posto), static_cast<char>(chiusa ? 1 : 0)});

    // Both teams are scored from the table as the hand left it, and their hand totals are added to
    // the running totals.
    const std::array<PunteggioSquadra, 2> punteggi {
        calcolaPunteggio(m_tavolo, 0), calcolaPunteggio(m_tavolo, 1)};
    m_totali[0] += punteggi[0].totaleMano;
    m_totali[1] += punteggi[1].totaleMano;
    if (m_verita)
        m_verita->registraMano(numeroMano, m_tavolo, punteggi);
    messaggio(22, std::to_string(m_totali[0]) + " - " + std::to_string(m_totali[1]));
    passaMazziere();
}

void Partita::passaMazziere()
{
    // With two players, dealer and first receiver swap seats each hand. With four, both move one
    // seat on.
    if (m_impostazioni.numeroGiocatori == 2) {
        m_postoMazziere = m_postoMazziere == 1 ? 2 : 1;
        m_postoDistribuzione = m_postoMazziere == 2 ? 1 : 2;
        return;
    }
    m_postoDistribuzione = m_tavolo.postoSeguente(m_postoDistribuzione);
    m_postoMazziere = m_tavolo.postoSeguente(m_postoMazziere);
}

// Unlike messaggio, each move may be followed by chatter messages from m_chiacchiere, written to
// the same file right after it.
void Partita::mossa(char codice, const std::string& payload)
{
    m_scrittore.messaggio(codice, payload);
    for (const auto& chiacchiera : m_chiacchiere.traLeMosse(m_nomi, m_impostazioni.numeroGiocatori))
        messaggio(chiacchiera.codice, chiacchiera.payload);
}

void Partita::messaggio(char codice, const std::string& payload)
{
    m_scrittore.messaggio(codice, payload);
}

} // namespace zarvo::sim

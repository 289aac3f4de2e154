/*
 * Holds every card of one hand: stock, discard pile, two pozzetti, hands by seat and melds by
 * team. distribuisci starts each hand from a shuffled deck. Each move method checks that the move
 * is legal, changes the state, and then calls verifica, which recounts all cards and throws when
 * one is missing or duplicated. Illegal moves throw std::logic_error through mossaIllegale. chiudi
 * moves no cards and only sets the team's closing flag.
 */
#include "Tavolo.h"

#include <algorithm>
#include <bitset>
#include <stdexcept>
#include <string>

namespace zarvo::sim {

namespace {

constexpr int cartePerMano = 11;
// Stock places, one-based: the first pozzetto is 98..108, the second 87..97,
// and the hands are dealt from place 86 downwards.
constexpr int primoPostoPozzetto1 = 98;
constexpr int primoPostoPozzetto2 = 87;
constexpr int ultimoPostoDaDistribuire = 86;

[[noreturn]] void mossaIllegale(const std::string& perche)
{
    throw std::logic_error("illegal move: " + perche);
}

} // namespace

Tavolo::Tavolo(int numeroGiocatori)
    : m_numeroGiocatori(numeroGiocatori)
{ }

void Tavolo::distribuisci(const Mazzo& tallone, int postoDistribuzione)
{
    // The lambda reads the deck by one-based place, matching the place constants above.
    auto posto = [&](int unoBased) { return tallone[static_cast<std::size_t>(unoBased - 1)]; };
    m_pozzetto1.clear();
    m_pozzetto2.clear();
    // The first pozzetto gets places 98 to 108 and the second 87 to 97, each in rising order.
    for (int k = 1; k <= cartePerMano; ++k) {
        m_pozzetto1.push_back(posto(primoPostoPozzetto1 - 1 + k));
        m_pozzetto2.push_back(posto(primoPostoPozzetto2 - 1 + k));
    }
    for (auto& mano : m_mani)
        mano.clear();
    // Each round gives one card to each seat, starting at the first-receiving seat and taking
    // places from 86 downwards. With four players 44 cards are dealt and prossimo ends at 42; with
    // two players it ends at 64.
    int prossimo = ultimoPostoDaDistribuire;
    for (int passata = 0; passata < cartePerMano; ++passata) {
        int seduto = postoDistribuzione;
        for (int g = 0; g < m_numeroGiocatori; ++g) {
            m_mani.at(seduto).push_back(posto(prossimo--));
            seduto = postoSeguente(seduto);
        }
    }
    // The stock is places 1 to prossimo, with its last card as the top. That card starts the
    // discard pile, leaving 41 cards in the stock with four players.
    m_tallone.assign(tallone.begin(), tallone.begin() + prossimo);
    m_scarti.assign(1, m_tallone.back());
    m_tallone.pop_back();
    for (auto& giochi : m_giochi)
        giochi.clear();
    m_pozzettoPreso = {};
    m_chiusura = {};
    verifica();
}

bool Tavolo::haBurraco(int squadra) const
{
    return std::ranges::any_of(giochi(squadra), &Gioco::isBurraco);
}

int Tavolo::pozzettoDisponibile(int squadra) const
{
    if (pozzettoPreso(squadra))
        return 0;
    // A team that has not yet taken one gets the first pozzetto while it is still there, otherwise
    // the second. A team that has already taken one gets 0.
    return m_pozzetto1.empty() ? 2 : 1;
}

Carta Tavolo::pesca(int posto)
{
    if (m_tallone.empty())
        mossaIllegale("draw from an empty stock");
    const Carta carta = m_tallone.back();
    m_tallone.pop_back();
    m_mani.at(posto).push_back(carta);
    verifica();
    return carta;
}

void Tavolo::raccogliScarti(int posto)
{
    if (m_scarti.empty())
        mossaIllegale("pick up an empty discard pile");
    auto& mano = m_mani.at(posto);
    // The whole pile goes to the hand, in pile order.
    mano.insert(mano.end(), m_scarti.begin(), m_scarti.end());
    m_scarti.clear();
    verifica();
}

void Tavolo::scarta(int posto, Carta carta)
{
    togliDallaMano(posto, carta);
    m_scarti.push_back(carta);
    verifica();
}

void Tavolo::apri(int posto, const Gioco& gioco)
{
    gioco.verifica();
    for (Carta carta : gioco.carte())
        togliDallaMano(posto, carta);
    m_giochi.at(squadraDi(posto)).push_back(gioco);
    verifica();
}

void Tavolo::aggiungi(int posto, int indiceGioco, const Gioco& nuovo, Carta carta)
{
    nuovo.verifica();
    // indiceGioco counts from 0 here; Partita writes it plus one.
    Gioco& vecchio = m_giochi.at(squadraDi(posto)).at(static_cast<std::size_t>(indiceGioco));
    auto prima = vecchio.carte();
    auto dopo = nuovo.carte();
    prima.push_back(carta);
    std::ranges::sort(prima);
    std::ranges::sort(dopo);
    // The old meld's cards plus carta, sorted, must equal the new meld's cards, sorted. So the new
    // meld may reorder its cards but must not swap or drop any.
    if (prima != dopo)
        mossaIllegale("addition changes more than one card");
    togliDallaMano(posto, carta);
    vecchio = nuovo;
    verifica();
}

int Tavolo::prendiPozzetto(int posto)
{
    const int squadra = squadraDi(posto);
    const int numero = pozzettoDisponibile(squadra);
    if (numero == 0)
        mossaIllegale("second pozzetto for one team");
    if (!mano(posto).empty())
        mossaIllegale("pozzetto taken with cards in hand");
    auto& pozzetto = numero == 1 ? m_pozzetto1 : m_pozzetto2;
    // Moving the whole vector hands the 11 cards over. The moved-from vector has no guaranteed
    // content, so it is cleared explicitly, which pozzettoDisponibile relies on.
    m_mani.at(posto) = std::move(pozzetto);
    pozzetto.clear();
    m_pozzettoPreso.at(squadra) = true;
    verifica();
    return numero;
}

void Tavolo::chiudi(int posto)
{
    const int squadra = squadraDi(posto);
    if (!mano(posto).empty() || !pozzettoPreso(squadra) || !haBurraco(squadra))
        mossaIllegale("closing without an empty hand, the pozzetto and a burraco");
    m_chiusura.at(squadra) = true;
}

void Tavolo::togliDallaMano(int posto, Carta carta)
{
    auto& mano = m_mani.at(posto);
    // Only the first matching card is removed.
    const auto dove = std::ranges::find(mano, carta);
    if (dove == mano.end())
        mossaIllegale("card " + std::to_string(carta) + " not in the hand of seat " + std::to_string(posto));
    mano.erase(dove);
}

void Tavolo::verifica() const
{
    // Index 0 of the bitset is never set, since cards run from 1 to carteTotali. The duplicate
    // test catches a card seen twice, and the final count catches a card that is missing.
    std::bitset<carteTotali + 1> viste;
    int totale = 0;
    auto conta = [&](const std::vector<Carta>& carte) {
        for (Carta carta : carte) {
            if (carta < 1 || carta > carteTotali || viste.test(carta))
                throw std::logic_error("card " + std::to_string(carta) + " lost or duplicated");
            viste.set(carta);
            ++totale;
        }
    };
    conta(m_tallone);
    conta(m_scarti);
    conta(m_pozzetto1);
    conta(m_pozzetto2);
    for (const auto& mano : m_mani)
        conta(mano);
    for (const auto& giochi : m_giochi)
        for (const Gioco& gioco : giochi)
            conta(gioco.carte());
    if (totale != carteTotali)
        throw std::logic_error("the table holds " + std::to_string(totale) + " cards instead of 108");
}

} // namespace zarvo::sim

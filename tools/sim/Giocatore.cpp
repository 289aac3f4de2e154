#include "Giocatore.h"

#include "Tavolo.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <stdexcept>

namespace zarvo::sim {

namespace {

constexpr int carteMinime = 3;

std::optional<Carta> primaMattaFuori(const std::vector<Carta>& mano, const std::vector<Carta>& usate)
{
    for (Carta carta : mano)
        if (puoEssereMatta(carta) && std::ranges::find(usate, carta) == usate.end())
            return carta;
    return std::nullopt;
}

// The natural cards of one suit of a hand by their place in a run, 1 for the
// low ace to 14 for the high one.
std::array<std::vector<Carta>, 15> perValore(const std::vector<Carta>& mano, int semeScala)
{
    std::array<std::vector<Carta>, 15> valori;
    for (Carta carta : mano) {
        if (isJolly(carta) || seme(carta) != semeScala)
            continue;
        valori[static_cast<std::size_t>(rango(carta))].push_back(carta);
        if (rango(carta) == 1)
            valori[14].push_back(carta);
    }
    return valori;
}

// One card for every place from basso to alto, never the same ace twice.
std::vector<Carta> carteDellaFinestra(const std::array<std::vector<Carta>, 15>& valori, int basso, int alto)
{
    std::vector<Carta> carte;
    for (int v = basso; v <= alto; ++v) {
        const auto& possibili = valori[static_cast<std::size_t>(v)];
        const auto libera = std::ranges::find_if(
            possibili, [&](Carta c) { return std::ranges::find(carte, c) == carte.end(); });
        if (libera == possibili.end())
            return {};
        carte.push_back(*libera);
    }
    return carte;
}

} // namespace

Giocatore::Giocatore(Stile stile, Casuale& casuale)
    : m_stile(stile)
    , m_casuale(casuale)
{ }

bool Giocatore::lasciaAbbastanza(const Tavolo& tavolo, int posto, int carteDopo, bool burracoDopo) const
{
    // Before its pozzetto a team may empty a hand: the pozzetto refills it.
    if (tavolo.pozzettoDisponibile(Tavolo::squadraDi(posto)) != 0)
        return carteDopo >= 0;
    if (carteDopo >= 2)
        return true;
    // One card left to discard means closing the hand.
    return carteDopo == 1 && puoChiudere(posto) && burracoDopo;
}

bool Giocatore::vuoleRaccogliere(const Tavolo& tavolo, int posto)
{
    const auto& scarti = tavolo.scarti();
    if (scarti.empty())
        return false;
    const Carta cima = scarti.back();
    const auto& mano = tavolo.mano(posto);
    bool utile = std::ranges::any_of(tavolo.giochi(Tavolo::squadraDi(posto)), [&](const Gioco& g) {
        const auto nuovo = g.conAggiunta(cima);
        return nuovo && nuovo->haMatta() == g.haMatta();
    });
    if (!puoEssereMatta(cima)) {
        const auto compagne = std::ranges::count_if(mano, [&](Carta c) {
            if (isJolly(c))
                return false;
            const bool stessoRango = rango(c) == rango(cima);
            const bool vicina = seme(c) == seme(cima) && std::abs(rango(c) - rango(cima)) == 1;
            return stessoRango || vicina;
        });
        utile = utile || compagne >= 2;
    }
    const auto quanti = static_cast<int>(scarti.size());
    if (m_stile == Stile::Raccoglitore)
        return utile || quanti >= 3 || (quanti >= 2 && m_casuale.probabilita(50));
    return (utile && quanti <= 8) || (quanti >= 6 && m_casuale.probabilita(30));
}

std::optional<Giocata> Giocatore::prossimaGiocata(const Tavolo& tavolo, int posto)
{
    if (auto aggiunta = aggiuntaNaturale(tavolo, posto))
        return aggiunta;
    if (auto apertura = nuovaApertura(tavolo, posto))
        return apertura;
    return aggiuntaMatta(tavolo, posto);
}

std::optional<Giocata> Giocatore::aggiuntaNaturale(const Tavolo& tavolo, int posto) const
{
    const int squadra = Tavolo::squadraDi(posto);
    const auto& mano = tavolo.mano(posto);
    const auto& giochi = tavolo.giochi(squadra);
    for (Carta carta : mano) {
        if (isJolly(carta))
            continue;
        for (std::size_t i = 0; i < giochi.size(); ++i) {
            auto nuovo = giochi[i].conAggiunta(carta);
            // A 2 counts here only where it stands as itself.
            if (!nuovo || nuovo->haMatta() != giochi[i].haMatta())
                continue;
            const bool burraco = tavolo.haBurraco(squadra) || nuovo->isBurraco();
            if (lasciaAbbastanza(tavolo, posto, static_cast<int>(mano.size()) - 1, burraco))
                return Aggiunta {static_cast<int>(i), std::move(*nuovo), carta};
        }
    }
    return std::nullopt;
}

std::optional<Giocata> Giocatore::aggiuntaMatta(const Tavolo& tavolo, int posto)
{
    const int squadra = Tavolo::squadraDi(posto);
    const auto& mano = tavolo.mano(posto);
    const auto matta = primaMattaFuori(mano, {});
    if (!matta)
        return std::nullopt;
    const auto& giochi = tavolo.giochi(squadra);
    for (std::size_t i = 0; i < giochi.size(); ++i) {
        const Gioco& gioco = giochi[i];
        // A wild card spoils a clean burraco; it is worth laying to reach
        // seven cards, and now and then to grow a long meld.
        if (gioco.haMatta() || (gioco.isBurraco() && gioco.isPulito()))
            continue;
        const bool completaBurraco = gioco.numeroCarte() == 6;
        if (!completaBurraco && (gioco.numeroCarte() < 4 || !m_casuale.probabilita(15)))
            continue;
        auto nuovo = gioco.conAggiunta(*matta);
        if (!nuovo)
            continue;
        const bool burraco = tavolo.haBurraco(squadra) || nuovo->isBurraco();
        if (lasciaAbbastanza(tavolo, posto, static_cast<int>(mano.size()) - 1, burraco))
            return Aggiunta {static_cast<int>(i), std::move(*nuovo), *matta};
    }
    return std::nullopt;
}

std::optional<Giocata> Giocatore::nuovaApertura(const Tavolo& tavolo, int posto)
{
    const int squadra = Tavolo::squadraDi(posto);
    const auto& mano = tavolo.mano(posto);
    const int carteInMano = static_cast<int>(mano.size());
    const bool conMatta = primaMattaFuori(mano, {}).has_value() && m_casuale.probabilita(40);
    auto possibili = candidati(mano, conMatta);
    std::ranges::stable_sort(possibili, [](const auto& a, const auto& b) { return a.size() > b.size(); });

    const bool apertoPrima = tavolo.pozzettoDisponibile(squadra) != 0;
    const int riserva = apertoPrima ? 0 : (puoChiudere(posto) && tavolo.haBurraco(squadra) ? 1 : 2);
    for (auto carte : possibili) {
        const int massimo = carteInMano - riserva;
        if (massimo < carteMinime)
            return std::nullopt;
        if (static_cast<int>(carte.size()) > massimo)
            carte.resize(static_cast<std::size_t>(massimo));
        auto gioco = Gioco::apri(carte);
        if (!gioco)
            continue;
        const bool burraco = tavolo.haBurraco(squadra) || gioco->isBurraco();
        if (lasciaAbbastanza(tavolo, posto, carteInMano - gioco->numeroCarte(), burraco))
            return Apertura {std::move(*gioco)};
    }
    return std::nullopt;
}

std::vector<std::vector<Carta>> Giocatore::candidati(const std::vector<Carta>& mano, bool conMatta) const
{
    std::vector<std::vector<Carta>> risultato;
    auto aggiungiConMatta = [&](std::vector<Carta> carte) {
        if (const auto matta = primaMattaFuori(mano, carte)) {
            carte.push_back(*matta);
            risultato.push_back(std::move(carte));
        }
    };

    for (int r = 1; r <= 13; ++r) {
        if (r == 2)
            continue;
        std::vector<Carta> uguali;
        for (Carta carta : mano)
            if (!puoEssereMatta(carta) && rango(carta) == r)
                uguali.push_back(carta);
        if (uguali.size() >= carteMinime)
            risultato.push_back(uguali);
        else if (uguali.size() == 2 && conMatta)
            aggiungiConMatta(uguali);
    }

    for (int s = 1; s <= 4; ++s) {
        const auto valori = perValore(mano, s);
        // Maximal stretches of consecutive places held in hand.
        std::vector<std::pair<int, int>> tratti;
        for (int v = 1; v <= 14; ++v) {
            if (valori[static_cast<std::size_t>(v)].empty())
                continue;
            if (!tratti.empty() && tratti.back().second == v - 1)
                tratti.back().second = v;
            else
                tratti.emplace_back(v, v);
        }
        for (std::size_t t = 0; t < tratti.size(); ++t) {
            const auto [basso, alto] = tratti[t];
            auto carte = carteDellaFinestra(valori, basso, alto);
            if (carte.empty())
                carte = carteDellaFinestra(valori, basso, alto - 1);
            if (carte.size() >= carteMinime)
                risultato.push_back(carte);
            if (!conMatta || carte.size() < 2)
                continue;
            aggiungiConMatta(carte);
            // Two stretches one place apart, joined by the wild card.
            if (t + 1 < tratti.size() && tratti[t + 1].first == alto + 2) {
                auto unite = carte;
                const auto dopo = carteDellaFinestra(valori, tratti[t + 1].first, tratti[t + 1].second);
                unite.insert(unite.end(), dopo.begin(), dopo.end());
                aggiungiConMatta(unite);
            }
        }
    }
    return risultato;
}

Carta Giocatore::scarto(const Tavolo& tavolo, int posto)
{
    const auto& mano = tavolo.mano(posto);
    if (mano.empty())
        throw std::logic_error("discard from an empty hand");
    Carta scelta = mano.front();
    int minima = 0;
    for (std::size_t i = 0; i < mano.size(); ++i) {
        const int valore = utilita(tavolo, posto, mano[i]) + m_casuale.intero(4);
        if (i == 0 || valore < minima) {
            minima = valore;
            scelta = mano[i];
        }
    }
    return scelta;
}

int Giocatore::utilita(const Tavolo& tavolo, int posto, Carta carta) const
{
    if (puoEssereMatta(carta))
        return 1000;
    int valore = -puntiCarta(carta) / 5;
    for (Carta altra : tavolo.mano(posto)) {
        if (altra == carta || isJolly(altra))
            continue;
        if (rango(altra) == rango(carta))
            valore += 25;
        else if (seme(altra) == seme(carta)) {
            const int distanza = std::abs(rango(altra) - rango(carta));
            valore += distanza == 1 ? 15 : distanza == 2 ? 7 : 0;
        }
    }
    auto siAttacca = [&](int squadra) {
        return std::ranges::any_of(tavolo.giochi(squadra), [&](const Gioco& g) {
            const auto nuovo = g.conAggiunta(carta);
            return nuovo && nuovo->haMatta() == g.haMatta();
        });
    };
    const int squadra = Tavolo::squadraDi(posto);
    if (siAttacca(squadra))
        valore += 300;
    if (siAttacca(1 - squadra))
        valore += 40;
    return valore;
}

} // namespace zarvo::sim

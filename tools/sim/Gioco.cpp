#include "Gioco.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace zarvo::sim {

namespace {

constexpr int carteMinime = 3;
constexpr int carteMassime = 14;
constexpr int assoBasso = 1;
constexpr int assoAlto = 14;

bool dimensioneValida(std::size_t n)
{
    return n >= carteMinime && n <= carteMassime;
}

} // namespace

std::optional<Gioco> Gioco::apri(std::span<const Carta> carte)
{
    if (!dimensioneValida(carte.size()))
        return std::nullopt;
    if (auto combinazione = comeCombinazione(carte))
        return combinazione;
    return comeScala(carte);
}

std::optional<Gioco> Gioco::comeCombinazione(std::span<const Carta> carte)
{
    std::vector<Carta> naturali;
    std::vector<Carta> matte;
    for (Carta carta : carte)
        (puoEssereMatta(carta) ? matte : naturali).push_back(carta);
    if (matte.size() > 1 || naturali.size() < 2)
        return std::nullopt;
    const int rangoComune = rango(naturali.front());
    if (std::ranges::any_of(naturali, [&](Carta c) { return rango(c) != rangoComune; }))
        return std::nullopt;

    std::ranges::sort(
        naturali, [](Carta a, Carta b) { return seme(a) != seme(b) ? seme(a) < seme(b) : a < b; });
    Gioco gioco;
    gioco.m_tipo = Tipo::Combinazione;
    for (Carta carta : naturali)
        gioco.m_posti.push_back({carta, rangoComune, false});
    for (Carta carta : matte)
        gioco.m_posti.push_back({carta, rangoComune, true});
    return gioco;
}

std::optional<Gioco> Gioco::comeScala(std::span<const Carta> carte)
{
    // Which card, if any, is the wild one: a joker always is; otherwise
    // every 2 is tried both as itself and as a wild card.
    std::vector<std::optional<std::size_t>> sceltaMatta;
    const auto jolly = std::ranges::find_if(carte, isJolly);
    if (jolly != carte.end()) {
        sceltaMatta.push_back(static_cast<std::size_t>(jolly - carte.begin()));
    } else {
        sceltaMatta.push_back(std::nullopt);
        for (std::size_t i = 0; i < carte.size(); ++i)
            if (isDue(carte[i]))
                sceltaMatta.push_back(i);
    }

    for (const auto& indiceMatta : sceltaMatta) {
        std::vector<Posto> naturali;
        std::vector<std::size_t> assi;
        bool valida = true;
        for (std::size_t i = 0; i < carte.size() && valida; ++i) {
            if (indiceMatta && *indiceMatta == i)
                continue;
            valida = !isJolly(carte[i]);
            if (rango(carte[i]) == 1)
                assi.push_back(naturali.size());
            naturali.push_back({carte[i], rango(carte[i]), false});
        }
        if (!valida || naturali.empty() || assi.size() > 2)
            continue;
        const int semeComune = seme(naturali.front().carta);
        if (std::ranges::any_of(naturali, [&](const Posto& p) { return seme(p.carta) != semeComune; }))
            continue;
        const std::optional<Carta> matta
            = indiceMatta ? std::optional<Carta>(carte[*indiceMatta]) : std::optional<Carta>();
        // Each ace may be low or high; try every way.
        for (unsigned combinazione = 0; combinazione < (1u << assi.size()); ++combinazione) {
            for (std::size_t a = 0; a < assi.size(); ++a)
                naturali[assi[a]].valore = (combinazione >> a) & 1u ? assoAlto : assoBasso;
            if (auto scala = scalaConMatta(naturali, matta))
                return scala;
        }
    }
    return std::nullopt;
}

std::optional<Gioco> Gioco::scalaConMatta(std::vector<Posto> naturali, std::optional<Carta> matta)
{
    if (naturali.size() < 2)
        return std::nullopt;
    std::ranges::sort(naturali, [](const Posto& a, const Posto& b) { return a.valore > b.valore; });
    for (std::size_t i = 1; i < naturali.size(); ++i)
        if (naturali[i].valore == naturali[i - 1].valore)
            return std::nullopt;
    const int alto = naturali.front().valore;
    const int basso = naturali.back().valore;
    const int ampiezza = alto - basso + 1;
    const int quante = static_cast<int>(naturali.size());

    Gioco gioco;
    gioco.m_tipo = Tipo::Scala;
    gioco.m_seme = seme(naturali.front().carta);
    gioco.m_posti = std::move(naturali);
    if (!matta)
        return ampiezza == quante ? std::optional<Gioco>(gioco) : std::nullopt;

    int valoreMatta = 0;
    if (ampiezza == quante + 1) {
        for (int v = alto; v >= basso; --v)
            if (std::ranges::none_of(gioco.m_posti, [&](const Posto& p) { return p.valore == v; }))
                valoreMatta = v;
    } else if (ampiezza == quante) {
        valoreMatta = alto < assoAlto ? alto + 1 : basso - 1;
    }
    if (valoreMatta < assoBasso)
        return std::nullopt;
    const bool alSuoPosto = isDue(*matta) && seme(*matta) == gioco.m_seme && valoreMatta == 2;
    // A 2 standing for the low ace would read as a natural 2 wherever a 3 of
    // its suit precedes it, so only a joker may take that place.
    if (isDue(*matta) && valoreMatta == assoBasso)
        return std::nullopt;
    gioco.m_posti.push_back({*matta, valoreMatta, !alSuoPosto});
    std::ranges::sort(gioco.m_posti, [](const Posto& a, const Posto& b) { return a.valore > b.valore; });
    if (gioco.m_posti.size() > carteMassime)
        return std::nullopt;
    return gioco;
}

std::optional<Gioco> Gioco::conAggiunta(Carta carta) const
{
    if (m_posti.size() >= carteMassime)
        return std::nullopt;
    Gioco nuovo = *this;
    if (m_tipo == Tipo::Combinazione) {
        const int rangoComune = m_posti.front().valore;
        if (!puoEssereMatta(carta) && rango(carta) == rangoComune) {
            const auto primaMatta
                = std::ranges::find_if(nuovo.m_posti, [](const Posto& p) { return p.matta; });
            nuovo.m_posti.insert(primaMatta, {carta, rangoComune, false});
            return nuovo;
        }
        if (puoEssereMatta(carta) && !haMatta()) {
            nuovo.m_posti.push_back({carta, rangoComune, true});
            return nuovo;
        }
        return std::nullopt;
    }

    const int alto = m_posti.front().valore;
    const int basso = m_posti.back().valore;
    if (!isJolly(carta) && seme(carta) == m_seme) {
        const int r = rango(carta);
        if (r == 1 && alto == 13) {
            nuovo.m_posti.insert(nuovo.m_posti.begin(), {carta, assoAlto, false});
            return nuovo;
        }
        if (r == 1 && basso == 2) {
            nuovo.m_posti.push_back({carta, assoBasso, false});
            return nuovo;
        }
        if (r != 1 && r == alto + 1) {
            nuovo.m_posti.insert(nuovo.m_posti.begin(), {carta, r, false});
            return nuovo;
        }
        if (r != 1 && r == basso - 1) {
            nuovo.m_posti.push_back({carta, r, false});
            return nuovo;
        }
    }
    if (!puoEssereMatta(carta) || haMatta())
        return std::nullopt;
    if (alto < assoAlto) {
        nuovo.m_posti.insert(nuovo.m_posti.begin(), {carta, alto + 1, true});
        return nuovo;
    }
    if (basso > assoBasso + 1 || (basso == assoBasso + 1 && isJolly(carta))) {
        nuovo.m_posti.push_back({carta, basso - 1, true});
        return nuovo;
    }
    return std::nullopt;
}

std::vector<Carta> Gioco::carte() const
{
    std::vector<Carta> carte;
    carte.reserve(m_posti.size());
    for (const Posto& posto : m_posti)
        carte.push_back(posto.carta);
    return carte;
}

bool Gioco::haMatta() const
{
    return std::ranges::any_of(m_posti, [](const Posto& p) { return p.matta; });
}

bool Gioco::isSemipulito() const
{
    int fila = 0;
    for (const Posto& posto : m_posti) {
        fila = posto.matta ? 0 : fila + 1;
        if (fila >= 7)
            return true;
    }
    return false;
}

int Gioco::punti() const
{
    int somma = 0;
    for (const Posto& posto : m_posti)
        somma += puntiCarta(posto.carta);
    return somma;
}

void Gioco::verifica() const
{
    auto rotto = [this](const char* perche) {
        std::string testo = "illegal meld (";
        testo += perche;
        testo += "):";
        for (const Posto& p : m_posti)
            testo += ' ' + std::to_string(p.carta);
        throw std::logic_error(testo);
    };
    if (!dimensioneValida(m_posti.size()))
        rotto("size");
    const auto matte = std::ranges::count_if(m_posti, [](const Posto& p) { return p.matta; });
    if (matte > 1)
        rotto("more than one wild card");
    if (static_cast<std::ptrdiff_t>(m_posti.size()) - matte < 2)
        rotto("fewer than two natural cards");
    for (std::size_t i = 0; i < m_posti.size(); ++i) {
        const Posto& p = m_posti[i];
        if (p.carta < 1 || p.carta > carteTotali)
            rotto("card code");
        if (p.matta && !puoEssereMatta(p.carta))
            rotto("wild card that is no joker or 2");
        if (m_tipo == Tipo::Combinazione) {
            if (!p.matta && (puoEssereMatta(p.carta) || rango(p.carta) != m_posti.front().valore))
                rotto("set rank");
            if (p.matta && i + 1 != m_posti.size())
                rotto("wild card of a set not last");
            continue;
        }
        if (i > 0 && p.valore != m_posti[i - 1].valore - 1)
            rotto("run not descending by one");
        if (p.matta && isDue(p.carta)
            && (p.valore == assoBasso || (seme(p.carta) == m_seme && p.valore == 2)))
            rotto("2 in a place that reads as natural");
        if (!p.matta) {
            const int r = rango(p.carta);
            const bool alPosto = r == 1 ? (p.valore == assoBasso || p.valore == assoAlto) : r == p.valore;
            if (isJolly(p.carta) || seme(p.carta) != m_seme || !alPosto)
                rotto("run card out of place");
        }
    }
}

} // namespace zarvo::sim

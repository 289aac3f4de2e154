#include "Punteggio.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace zarvo {

namespace {

constexpr int asso = 1;
constexpr int due = 2;
constexpr int tre = 3;
constexpr int quattro = 4;
constexpr int jolly = 14;

// The points of a rank, as PuntiCarta gives them.
int PuntiDelValore(int valore)
{
    if (valore >= 3 && valore <= 7)
        return 5;
    if (valore >= 8 && valore <= 13)
        return 10;
    switch (valore) {
    case asso:
        return 15;
    case due:
        return 20;
    case jolly:
        return 30;
    default:
        return 0;
    }
}

// Every byte's rank, suit and points, made when the program starts: every
// meld redraw reads them for every card on the table.
struct DatiCarta
{
    int valore;
    int seme;
    int punti;
};

const std::array<DatiCarta, 256> datiDelCodice = [] {
    std::array<DatiCarta, 256> tabella {};
    for (std::size_t codice = 0; codice < tabella.size(); ++codice) {
        const auto carta = static_cast<Carta>(codice);
        tabella[codice] = {ValoreCarta(carta), SemeCarta(carta), PuntiDelValore(ValoreCarta(carta))};
    }
    return tabella;
}();

// The cards of slots 1..n of one meld. A neighbour outside 1..n has no rank
// and no suit, so a short meld never reads past its ends.
class Gioco
{
public:
    Gioco(const GrigliaGiochi& giochi, int gioco, int n)
        : m_giochi(giochi)
        , m_gioco(gioco)
        , m_n(n)
    { }

    int valore(int posizione) const { return dentro(posizione) ? datiDelCodice[carta(posizione)].valore : 0; }
    int seme(int posizione) const { return dentro(posizione) ? datiDelCodice[carta(posizione)].seme : -1; }
    bool stessoSeme(int a, int b) const { return dentro(a) && dentro(b) && seme(a) == seme(b); }

private:
    bool dentro(int posizione) const { return posizione >= 1 && posizione <= m_n; }
    Carta carta(int posizione) const { return m_giochi(posizione, m_gioco); }

    const GrigliaGiochi& m_giochi;
    int m_gioco;
    int m_n;
};

// A 2 in its own place: the low end of a run, read from the high card down.
bool DueNaturale(const Gioco& g, int j, int n)
{
    // ... 4 3 2
    if (j == n && g.valore(j - 2) == quattro && g.valore(j - 1) == tre && g.stessoSeme(j - 1, j))
        return true;
    // ... 3 2 A, the Ace of the 2's suit
    if (j == n - 1 && g.valore(j - 1) == tre && g.valore(j + 1) == asso && g.stessoSeme(j + 1, j))
        return true;
    // ... 3 2 joker, the 3 of the 2's suit (the joker stands for the Ace)
    if (j == n - 1 && g.valore(j - 1) == tre && g.stessoSeme(j - 1, j) && g.valore(j + 1) == jolly)
        return true;
    // ... 2 A joker-or-2, the Ace of the 2's suit
    if (j == n - 2 && g.valore(j + 1) == asso && g.stessoSeme(j + 1, j)
        && (g.valore(j + 2) == jolly || g.valore(j + 2) == due))
        return true;
    return false;
}

} // namespace

int PuntiCarta(Carta carta)
{
    return datiDelCodice[carta].punti;
}

bool BurracoPulito(const GrigliaGiochi& giochi, int gioco, int n)
{
    const Gioco g(giochi, gioco, n);
    int dueTrovati = 0;
    int ultimoDue = 0;
    for (int j = 1; j <= n; ++j) {
        const int valore = g.valore(j);
        if (valore == jolly)
            return false;
        if (valore == due) {
            ++dueTrovati;
            ultimoDue = j;
        }
    }
    if (dueTrovati == 0)
        return true;
    // Two or more 2s: at most one of them can stand in its own place, so
    // another one is wild and the burraco is not clean.
    if (dueTrovati > 1)
        return false;
    if (ultimoDue == n)
        return g.stessoSeme(n - 1, n) && g.valore(n - 2) == quattro && g.valore(n - 1) == tre;
    if (ultimoDue == n - 1)
        return g.stessoSeme(n, n - 1) && g.valore(n) == asso && g.valore(n - 2) == tre;
    return false;
}

bool BurracoSemipulito(const GrigliaGiochi& giochi, int gioco, int n)
{
    const Gioco g(giochi, gioco, n);
    int sequenza = 0;
    for (int j = 1; j <= n; ++j) {
        const int valore = g.valore(j);
        if (valore == jolly || (valore == due && !DueNaturale(g, j, n))) {
            sequenza = 0;
            continue;
        }
        if (++sequenza == 7)
            return true;
    }
    return false;
}

PunteggioSquadra CalcolaPunteggio(
    const GrigliaGiochi& giochi, bool chiusura, bool pozzettoPreso, std::initializer_list<const Mazzo*> mani)
{
    PunteggioSquadra punteggio;
    for (int k = 1; k <= giochi.conta(); ++k) {
        int carte = 0;
        for (const Carta carta : giochi.gioco(k)) {
            if (carta == 0)
                continue;
            ++carte;
            punteggio.CarteScese += PuntiCarta(carta);
        }
        if (carte < 7)
            continue;
        if (BurracoPulito(giochi, k, carte))
            punteggio.BurrachiPuliti += 200;
        else
            punteggio.BurrachiSporchi += BurracoSemipulito(giochi, k, carte) ? 150 : 100;
    }
    punteggio.Chiusura = chiusura ? 100 : 0;
    punteggio.PozzettoNonPreso = pozzettoPreso ? 0 : 100;
    for (const Mazzo* mano : mani) {
        if (!mano)
            continue;
        for (const Carta carta : *mano)
            punteggio.CarteRimaste += PuntiCarta(carta);
    }
    punteggio.TotaleMano = punteggio.CarteScese + punteggio.BurrachiPuliti + punteggio.BurrachiSporchi
        + punteggio.Chiusura - punteggio.PozzettoNonPreso - punteggio.CarteRimaste;
    return punteggio;
}

void CalcolaPunteggioNoi(StatoGioco& stato)
{
    stato.Punteggio[0] = CalcolaPunteggio(stato.GiochiNoi, stato.ChiusuraNoi, stato.PozzettoPresoNoi,
        {&stato.ManoMia, stato.PosizioneCompagno > 0 ? &stato.ManoCompagno : nullptr});
}

void CalcolaPunteggioLoro(StatoGioco& stato)
{
    stato.Punteggio[1] = CalcolaPunteggio(stato.GiochiLoro, stato.ChiusuraLoro, stato.PozzettoPresoLoro,
        {stato.PosizioneSinistra > 0 ? &stato.ManoSinistra : nullptr,
            stato.PosizioneDestra > 0 ? &stato.ManoDestra : nullptr});
}

int VictoryPoint(std::int32_t propri, std::int32_t altri, std::int32_t mani)
{
    // The upper bound of the bands worth 10, 11, ... 19; beyond the last, 20.
    using Fasce = std::array<std::int64_t, 10>;
    static constexpr Fasce dueMani {40, 120, 200, 300, 400, 500, 620, 740, 870, 1000};
    static constexpr Fasce treMani {50, 150, 250, 350, 500, 650, 800, 1000, 1250, 1500};
    static constexpr Fasce quattroMani {100, 300, 500, 700, 900, 1100, 1300, 1500, 1700, 2000};

    // Only 2, 3 and 4 hands have a scale of their own; a shorter match takes
    // the scale of 2 hands and a longer one that of 4, the nearest scale
    // whose margins it can produce.
    const Fasce& fasce = mani <= 2 ? dueMani : mani == 3 ? treMani : quattroMani;

    // Totals that are not multiples of 5 fall between two bands; the band
    // whose upper bound is reached first takes them.
    const std::int64_t differenza = std::abs(std::int64_t {propri} - std::int64_t {altri});
    const auto oltre = std::lower_bound(fasce.begin(), fasce.end(), differenza);
    const int valore = 10 + static_cast<int>(oltre - fasce.begin());
    return propri < altri ? 20 - valore : valore;
}

} // namespace zarvo

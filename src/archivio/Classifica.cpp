/*
 * Builds the Glicko-2 ranking of library rows in three passes. First, each row with both sides'
 * victory points becomes an Incontro of indexes into the player list, with players merged by their
 * case-folded key. Next, the matches are sorted by day and walked one day at a time: each player
 * is brought forward with InattivoGlicko2, and the day's results are then fed together to
 * AggiornaGlicko2. Last, everyone is carried to the final game's day and sorted into the table.
 * The player list, the key map and each player's pending games are shared by these passes. The
 * file also supplies the column table that prints a row.
 */
#include "Classifica.h"

#include "CondizioneFiltro.h"
#include "base/DaTradurre.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <map>
#include <tuple>

namespace zarvo {

namespace {

// The local calendar day of a time, as a count of days.
int giornoDi(std::time_t data)
{
    // The broken-down time is local, so a game at 23:30 and one at 00:30 the next morning fall in
    // different rating periods.
    std::tm ora {};
    localtime_r(&data, &ora);
    const std::chrono::year_month_day giorno {std::chrono::year(ora.tm_year + 1900),
        std::chrono::month(static_cast<unsigned>(ora.tm_mon + 1)),
        std::chrono::day(static_cast<unsigned>(ora.tm_mday))};
    // Days since 1970-01-01, so 1970-01-02 gives 1. Only differences of these counts are used, and
    // testoGiorno turns a count back into text.
    return std::chrono::sys_days(giorno).time_since_epoch().count();
}

std::string testoGiorno(int giorno)
{
    // Inverse of giornoDi: the day count back to a civil date.
    const std::chrono::year_month_day data {std::chrono::sys_days(std::chrono::days(giorno))};
    char testo[16];
    std::snprintf(testo, sizeof testo, "%04d-%02u-%02u", static_cast<int>(data.year()),
        static_cast<unsigned>(data.month()), static_cast<unsigned>(data.day()));
    return testo;
}

// A player being ranked. His key is unique among players. Between days, incontri gathers the
// current day's games until AggiornaGlicko2 consumes them.
struct Giocatore
{
    RigaClassifica riga;
    std::string chiave;
    // The last day his rating has been brought to.
    int giorno = 0;
    // One point for each day he played, plus possibly one for the last day of all the games.
    std::vector<PuntoClassifica> storia;
    std::vector<IncontroGlicko2> incontri;
};

// One counted match, reduced to its local day, the player indexes of each side and the two sides'
// victory points.
struct Incontro
{
    int giorno = 0;
    // The players of each side, by key, each once.
    std::array<std::vector<std::size_t>, 2> lati;
    // Index 0 is the side of the even seats, index 1 the side of the odd seats.
    std::array<std::int32_t, 2> victoryPoint {};
};

// Rounds at the given digit before printing. For example, 1512.3456 with 2 digits scales to
// 151234.56, rounds to 151235 and prints "1512.35".
std::string decimali(double valore, int cifre)
{
    const double scala = std::pow(10.0, cifre);
    char testo[64];
    std::snprintf(testo, sizeof testo, "%.*f", cifre, std::round(valore * scala) / scala);
    return testo;
}

} // namespace

Classifica CalcolaClassifica(std::span<const RigaArchivio> partite)
{
    std::vector<Giocatore> giocatori;
    std::map<std::string, std::size_t> perChiave;
    std::vector<Incontro> incontri;
    // The rows come newest first: the first spelling met is the latest.
    for (const RigaArchivio& partita : partite) {
        // A row without both sides' victory points is dropped entirely, so its players enter the
        // table only through other matches.
        if (!partita.victoryPoint[0] || !partita.victoryPoint[1])
            continue;
        Incontro incontro;
        incontro.giorno = giornoDi(partita.data);
        incontro.victoryPoint = {*partita.victoryPoint[0], *partita.victoryPoint[1]};
        // Both sides' keys are gathered first so that a name on both sides can be spotted. Seats
        // alternate sides: 0 and 2 are on side 0, 1 and 3 on side 1.
        std::array<std::vector<std::string>, 2> chiavi;
        for (std::size_t seggio = 0; seggio < partita.giocatori.size(); ++seggio)
            if (!partita.giocatori[seggio].empty())
                chiavi[seggio % 2].push_back(chiave(partita.giocatori[seggio]));
        for (std::size_t lato = 0; lato < 2; ++lato) {
            for (std::size_t seggio = lato; seggio < partita.giocatori.size(); seggio += 2) {
                const std::string& nome = partita.giocatori[seggio];
                if (nome.empty())
                    continue;
                const std::string k = chiave(nome);
                const auto& altri = chiavi[1 - lato];
                // A key present on the opposite side is left out on both sides: "Anna" at seats 0
                // and 1 plays no one in this match.
                if (std::find(altri.begin(), altri.end(), k) != altri.end())
                    continue;
                // A new key gets the next index. Because rows arrive newest first, the stored name
                // is the newest spelling.
                auto [posto, nuovo] = perChiave.try_emplace(k, giocatori.size());
                if (nuovo) {
                    giocatori.emplace_back();
                    giocatori.back().riga.nome = nome;
                    giocatori.back().chiave = k;
                }
                auto& lato_ = incontro.lati[lato];
                // The same key twice on one side, such as "anna" and "ANNA", counts once.
                if (std::find(lato_.begin(), lato_.end(), posto->second) == lato_.end())
                    lato_.push_back(posto->second);
            }
        }
        incontri.push_back(std::move(incontro));
    }
    // Rating periods must be processed in ascending day order. The stable sort keeps the rows'
    // order within one day.
    std::stable_sort(incontri.begin(), incontri.end(),
        [](const Incontro& a, const Incontro& b) { return a.giorno < b.giorno; });

    std::vector<bool> visto(giocatori.size(), false);
    // Carries a rating from the player's last day to giorno through InattivoGlicko2, passing the
    // number of days between them. A zero-day gap is passed as well.
    const auto porta = [&](Giocatore& g, int giorno) {
        g.riga.valutazione = InattivoGlicko2(g.riga.valutazione, giorno - g.giorno);
        g.giorno = giorno;
    };
    // The range [inizio, fine) is one rating period: every match of the same day.
    for (std::size_t inizio = 0; inizio < incontri.size();) {
        const int giorno = incontri[inizio].giorno;
        std::size_t fine = inizio;
        while (fine < incontri.size() && incontri[fine].giorno == giorno)
            ++fine;
        // Everyone who plays today as he stood at the end of yesterday;
        // a newcomer starts today.
        std::vector<std::size_t> oggi;
        for (std::size_t i = inizio; i < fine; ++i) {
            for (const auto& lato : incontri[i].lati) {
                for (const std::size_t g : lato) {
                    if (!visto[g]) {
                        visto[g] = true;
                        // On his first day, his last day is set to yesterday, so porta passes zero
                        // days and he starts from the default-constructed rating.
                        giocatori[g].giorno = giorno - 1;
                    }
                    if (std::find(oggi.begin(), oggi.end(), g) == oggi.end())
                        oggi.push_back(g);
                }
            }
        }
        // Bringing everyone forward before any result is recorded makes the opponent ratings read
        // below those of yesterday's end.
        for (const std::size_t g : oggi)
            porta(giocatori[g], giorno - 1);
        for (std::size_t i = inizio; i < fine; ++i) {
            const Incontro& incontro = incontri[i];
            for (std::size_t lato = 0; lato < 2; ++lato) {
                const std::int32_t noi = incontro.victoryPoint[lato];
                const std::int32_t loro = incontro.victoryPoint[1 - lato];
                // The score is from this side's view. With 10 to 7, the side with 10 scores 1 and
                // the other 0; equal points score 0.5 each.
                const double punteggio = noi > loro ? 1.0 : noi == loro ? 0.5 : 0.0;
                for (const std::size_t g : incontro.lati[lato]) {
                    RigaClassifica& riga = giocatori[g].riga;
                    ++riga.partite;
                    riga.vinte += noi > loro;
                    riga.pari += noi == loro;
                    riga.perse += noi < loro;
                    riga.victoryPointFatti += noi;
                    riga.victoryPointSubiti += loro;
                    // Each opponent is a separate game, so in two against two a player gets two
                    // entries and both partners get the same list. An empty opposing side gives no
                    // rating game, but the counts above still grow.
                    for (const std::size_t avversario : incontro.lati[1 - lato]) {
                        const Glicko2& a = giocatori[avversario].riga.valutazione;
                        giocatori[g].incontri.push_back({a.rating, a.deviazione, punteggio});
                    }
                }
            }
        }
        // The period's results at once, against the ratings it began with.
        std::vector<Glicko2> nuove;
        // All new ratings are computed before any is stored, so no update within a day sees
        // another update from that same day.
        for (const std::size_t g : oggi)
            nuove.push_back(AggiornaGlicko2(giocatori[g].riga.valutazione, giocatori[g].incontri));
        for (std::size_t i = 0; i < oggi.size(); ++i) {
            Giocatore& g = giocatori[oggi[i]];
            g.riga.valutazione = nuove[i];
            g.giorno = giorno;
            g.incontri.clear();
            g.storia.push_back({testoGiorno(giorno), nuove[i].rating, nuove[i].deviazione});
        }
        inizio = fine;
    }

    // Up to the last day of the games, idle days included.
    const int ultimo = incontri.empty() ? 0 : incontri.back().giorno;
    for (Giocatore& g : giocatori) {
        porta(g, ultimo);
        // Every player has played at least once, so storia is never empty. A final point is added
        // only when his last game came before the last day.
        if (g.storia.back().giorno != testoGiorno(ultimo))
            g.storia.push_back(
                {testoGiorno(ultimo), g.riga.valutazione.rating, g.riga.valutazione.deviazione});
    }
    // Ties on rating fall to the key, which is unique per player, so the order is fully determined
    // and tied players still get different positions.
    std::sort(giocatori.begin(), giocatori.end(), [](const Giocatore& a, const Giocatore& b) {
        if (a.riga.valutazione.rating != b.riga.valutazione.rating)
            return a.riga.valutazione.rating > b.riga.valutazione.rating;
        return std::tie(a.chiave, a.riga.nome) < std::tie(b.chiave, b.riga.nome);
    });
    Classifica classifica;
    for (Giocatore& g : giocatori) {
        g.riga.posizione = static_cast<int>(classifica.righe.size() + 1);
        classifica.righe.push_back(std::move(g.riga));
        classifica.storie.push_back(std::move(g.storia));
    }
    return classifica;
}

std::span<const ColonnaClassifica> ColonneClassifica()
{
    // Built once and kept for the program's lifetime. The lambdas capture nothing, so each
    // converts to the plain function pointer that valore holds.
    static const ColonnaClassifica colonne[] = {
        {"rating", ZARVO_DA_TRADURRE("ColonneClassifica", "Rating"),
            ZARVO_DA_TRADURRE("ColonneClassifica", "Rating Glicko-2: 1500 per chi comincia"),
            [](const RigaClassifica& r) { return decimali(r.valutazione.rating, 2); }},
        {"deviation", ZARVO_DA_TRADURRE("ColonneClassifica", "Deviazione"),
            ZARVO_DA_TRADURRE("ColonneClassifica",
                "L'incertezza del rating: il valore vero sta entro due deviazioni nel 95% dei casi"),
            [](const RigaClassifica& r) { return decimali(r.valutazione.deviazione, 2); }},
        // Accented, so the viewer's catalogue takes it from PannelloClassifica.
        {"volatility", "Volatilit\xE0",
            ZARVO_DA_TRADURRE("ColonneClassifica", "Quanto i risultati del giocatore variano"),
            [](const RigaClassifica& r) { return decimali(r.valutazione.volatilita, 6); }},
        {"matches", ZARVO_DA_TRADURRE("ColonneClassifica", "Partite"),
            ZARVO_DA_TRADURRE("ColonneClassifica", "Partite finite ai victory point"),
            [](const RigaClassifica& r) { return std::to_string(r.partite); }},
        {"wins", ZARVO_DA_TRADURRE("ColonneClassifica", "Vinte"),
            ZARVO_DA_TRADURRE("ColonneClassifica", "Partite vinte ai victory point"),
            [](const RigaClassifica& r) { return std::to_string(r.vinte); }},
        {"draws", ZARVO_DA_TRADURRE("ColonneClassifica", "Pari"),
            ZARVO_DA_TRADURRE("ColonneClassifica", "Partite finite pari ai victory point"),
            [](const RigaClassifica& r) { return std::to_string(r.pari); }},
        {"losses", ZARVO_DA_TRADURRE("ColonneClassifica", "Perse"),
            ZARVO_DA_TRADURRE("ColonneClassifica", "Partite perse ai victory point"),
            [](const RigaClassifica& r) { return std::to_string(r.perse); }},
        {"victory_points_for", ZARVO_DA_TRADURRE("ColonneClassifica", "VP fatti"),
            ZARVO_DA_TRADURRE("ColonneClassifica", "Victory point fatti"),
            [](const RigaClassifica& r) { return std::to_string(r.victoryPointFatti); }},
        {"victory_points_against", ZARVO_DA_TRADURRE("ColonneClassifica", "VP subiti"),
            ZARVO_DA_TRADURRE("ColonneClassifica", "Victory point degli avversari"),
            [](const RigaClassifica& r) { return std::to_string(r.victoryPointSubiti); }},
    };
    // The span refers to the static array, so it stays valid after the call.
    return colonne;
}

} // namespace zarvo

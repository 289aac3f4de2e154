/*
 * Computes a Glicko-2 ranking from a list of matches, for tests to compare with the program's.
 * Matches missing either score are dropped. The rest become Gara entries keyed by upper-cased
 * names, with sides taken from seat parity, names on both sides removed and repeats on one side
 * merged. The days from the earliest match to the latest are walked one by one: a player joins on
 * the day of his first match, and from then on every day is a rating period. The returned map also
 * carries each player's counts of matches, results and victory points.
 */
#pragma once

// A second Glicko-2 ranking, written straight from the paper and apart from
// the program's: every calendar day from the first match's to the last is
// a period for every player already met, idle or not, one step at a time.
// The ranking must agree with it.

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <ctime>
#include <map>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

namespace zarvo::test {

// One match as the reference takes it; the date is in seconds and is turned into a local calendar
// day.
struct IncontroDiRiferimento
{
    std::time_t data = 0;
    std::vector<std::string> giocatori; // by seat: seats 1 and 3 against 2 and 4
    // Each side's victory points; a match missing either one is not rated.
    std::optional<int> vp0;
    std::optional<int> vp1;
};

// A player's state and totals; r, rd and sigma start at the Glicko-2 defaults of 1500, 350 and
// 0.06.
struct GiocatoreDiRiferimento
{
    double r = 1500;
    double rd = 350;
    double sigma = 0.06;
    int partite = 0;
    int vinte = 0;
    int pari = 0;
    int perse = 0;
    long vpFatti = 0;
    long vpSubiti = 0;
};

// The map is keyed by upper-case names; a player appears only after sitting in a finished match
// without being dropped from both of its sides.
inline std::map<std::string, GiocatoreDiRiferimento> ClassificaDiRiferimento(
    const std::vector<IncontroDiRiferimento>& incontri)
{
    // Glicko-2 scale factor between the rating and the internal mu scale.
    const double q = 173.7178;
    // System constant that limits how fast the volatility can change.
    const double tau = 0.5;
    const auto maiuscolo = [](std::string nome) {
        for (char& c : nome)
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        return nome;
    };
    // Local midnight of the date is encoded as if it were UTC, so dividing by 86400 gives one
    // integer per local calendar day; matches at 23:00 and at 01:00 the next local day get
    // consecutive numbers.
    const auto giorno = [](std::time_t t) {
        std::tm locale {};
        localtime_r(&t, &locale);
        std::tm mezzanotte {};
        mezzanotte.tm_year = locale.tm_year;
        mezzanotte.tm_mon = locale.tm_mon;
        mezzanotte.tm_mday = locale.tm_mday;
        return static_cast<long>(timegm(&mezzanotte) / 86400);
    };

    // Each finished match as (day, side of keys, other side of keys, score of the first side).
    struct Gara
    {
        long giorno;
        std::vector<std::string> lati[2];
        int vp[2];
    };
    std::vector<Gara> gare;
    for (const IncontroDiRiferimento& incontro : incontri) {
        if (!incontro.vp0 || !incontro.vp1)
            continue;
        // Sides start empty and the loop fills them by seat parity, seats 0 and 2 to side 0 and
        // seats 1 and 3 to side 1, skipping empty names.
        Gara gara {giorno(incontro.data), {}, {*incontro.vp0, *incontro.vp1}};
        for (std::size_t s = 0; s < incontro.giocatori.size(); ++s)
            if (!incontro.giocatori[s].empty())
                gara.lati[s % 2].push_back(maiuscolo(incontro.giocatori[s]));
        // Nobody plays himself; the same name twice on a side plays once.
        const std::vector<std::string> trovati[2] = {gara.lati[0], gara.lati[1]};
        // Filtering reads the copies in trovati, so dropping a name from side 0 does not hide it
        // when side 1 is checked. E.g. Anna, Bruno, Carla, anna: side 0 ANNA, CARLA and side 1
        // BRUNO, ANNA become CARLA against BRUNO.
        for (int l = 0; l < 2; ++l) {
            std::vector<std::string> tenuti;
            for (const std::string& k : trovati[l]) {
                bool altrove = false;
                for (const std::string& o : trovati[1 - l])
                    altrove = altrove || o == k;
                bool gia = false;
                for (const std::string& t : tenuti)
                    gia = gia || t == k;
                if (!altrove && !gia)
                    tenuti.push_back(k);
            }
            gara.lati[l] = tenuti;
        }
        gare.push_back(gara);
    }
    std::map<std::string, GiocatoreDiRiferimento> giocatori;
    // With no finished match the map stays empty.
    if (gare.empty())
        return giocatori;
    long primo = gare[0].giorno;
    long ultimo = gare[0].giorno;
    for (const Gara& g : gare) {
        primo = std::min(primo, g.giorno);
        ultimo = std::max(ultimo, g.giorno);
    }

    // Each day is one period, idle days included, up to the last match day; nothing is updated
    // after it.
    for (long oggi = primo; oggi <= ultimo; ++oggi) {
        // Players enter on the day of their first match, before that day's update, so they have no
        // idle periods before it.
        for (const Gara& g : gare)
            if (g.giorno == oggi)
                for (const auto& lato : g.lati)
                    for (const std::string& k : lato)
                        giocatori.try_emplace(k);
        // Opponents are read from this snapshot, so every update of the day uses ratings as they
        // stood at its start, whatever order the map iterates in.
        const std::map<std::string, GiocatoreDiRiferimento> prima = giocatori;
        for (auto& [nome, p] : giocatori) {
            // This period's games of the player: (opponent's rating, deviation, score).
            std::vector<std::array<double, 3>> suoi;
            for (const Gara& g : gare) {
                if (g.giorno != oggi)
                    continue;
                for (int l = 0; l < 2; ++l) {
                    bool c = false;
                    for (const std::string& k : g.lati[l])
                        c = c || k == nome;
                    if (!c)
                        continue;
                    // Score is 1 for more points, 0.5 for equal and 0 for fewer; each opponent on
                    // the other side is one game at this score, so a four-player match gives two.
                    const double s = g.vp[l] > g.vp[1 - l] ? 1 : g.vp[l] == g.vp[1 - l] ? 0.5 : 0;
                    ++p.partite;
                    p.vinte += s == 1;
                    p.pari += s == 0.5;
                    p.perse += s == 0;
                    p.vpFatti += g.vp[l];
                    p.vpSubiti += g.vp[1 - l];
                    for (const std::string& o : g.lati[1 - l])
                        suoi.push_back({prima.at(o).r, prima.at(o).rd, s});
                }
            }
            // On the Glicko-2 scale a new player has mu 0 and phi 350 / 173.7178 ≈ 2.0148.
            const double mu = (p.r - 1500) / q;
            const double phi = p.rd / q;
            if (suoi.empty()) {
                // An idle period only widens the deviation: from 350 it becomes 173.7178 ×
                // sqrt(2.0148² + 0.06²) ≈ 350.16, with rating and volatility unchanged.
                p.rd = q * std::sqrt(phi * phi + p.sigma * p.sigma);
                continue;
            }
            double somma = 0;
            double inversoV = 0;
            // gj lowers the weight of an uncertain opponent and e is the expected score; inversoV
            // sums the information and somma the weighted surprises.
            for (const auto& [rj, rdj, s] : suoi) {
                const double phij = rdj / q;
                const double gj = 1 / std::sqrt(1 + 3 * phij * phij / (std::numbers::pi * std::numbers::pi));
                const double e = 1 / (1 + std::exp(-gj * (mu - (rj - 1500) / q)));
                inversoV += gj * gj * e * (1 - e);
                somma += gj * (s - e);
            }
            // v is the estimated variance and delta the estimated improvement.
            const double v = 1 / inversoV;
            const double delta = v * somma;
            const double a = std::log(p.sigma * p.sigma);
            // The root of f is the new log of the squared volatility.
            const auto f = [&](double x) {
                return std::exp(x) * (delta * delta - phi * phi - v - std::exp(x))
                    / (2 * std::pow(phi * phi + v + std::exp(x), 2))
                    - (x - a) / (tau * tau);
            };
            double A = a;
            double B;
            // B brackets the root: it comes straight from delta when that log is defined;
            // otherwise steps of tau are taken down from a until f is no longer negative.
            if (delta * delta > phi * phi + v) {
                B = std::log(delta * delta - phi * phi - v);
            } else {
                int k = 1;
                while (f(a - k * tau) < 0)
                    ++k;
                B = a - k * tau;
            }
            double fA = f(A);
            double fB = f(B);
            // Regula falsi to a tolerance of 1e-6: when the new point changes sign the bracket
            // moves, otherwise fA is halved so that end does not stick.
            while (std::abs(B - A) > 0.000001) {
                const double C = A + (A - B) * fA / (fB - fA);
                const double fC = f(C);
                if (fC * fB < 0) {
                    A = B;
                    fA = fB;
                } else {
                    fA = fA / 2;
                }
                B = C;
                fB = fC;
            }
            // A is ln σ², so the new volatility is exp(A / 2).
            p.sigma = std::exp(A / 2);
            const double phiStella = std::sqrt(phi * phi + p.sigma * p.sigma);
            // The new deviation combines the widened one with v; the rating moves by phiNuovo²
            // times somma, then both go back to the 1500-centred scale.
            const double phiNuovo = 1 / std::sqrt(1 / (phiStella * phiStella) + 1 / v);
            p.r = q * (mu + phiNuovo * phiNuovo * somma) + 1500;
            p.rd = q * phiNuovo;
        }
    }
    return giocatori;
}

} // namespace zarvo::test

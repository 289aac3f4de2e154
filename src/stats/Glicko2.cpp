/*
 * Updates a Glicko-2 rating for one period. AggiornaGlicko2 converts to the internal scale, sums
 * each game's expected score and information, and solves for the new volatility with volatilita.
 * It then narrows the deviation and moves the rating. InattivoGlicko2 only widens the deviation.
 */
#include "Glicko2.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zarvo {

namespace {

// From the rating scale to Glicko-2's and back.
constexpr double scala = 173.7178;
constexpr double centro = 1500.0;

// 1 when phi is 0 and smaller as the opponent's deviation grows, so uncertain opponents count for
// less.
double g(double phi)
{
    return 1.0 / std::sqrt(1.0 + 3.0 * phi * phi / (std::numbers::pi * std::numbers::pi));
}

double atteso(double mu, double muAvversario, double phiAvversario)
{
    // Expected score against the opponent: 0.5 when mu equals muAvversario.
    return 1.0 / (1.0 + std::exp(-g(phiAvversario) * (mu - muAvversario)));
}

// Step 5: the new volatility, the root of f by the Illinois algorithm.
double volatilita(double sigma, double phi, double v, double delta, double tau)
{
    const double a = std::log(sigma * sigma);
    const auto f = [&](double x) {
        const double ex = std::exp(x);
        const double somma = phi * phi + v + ex;
        return ex * (delta * delta - phi * phi - v - ex) / (2.0 * somma * somma) - (x - a) / (tau * tau);
    };
    double A = a;
    double B = 0.0;
    // A and B must bracket the root of f. Otherwise, steps of tau are taken down from a until f is
    // no longer negative.
    if (delta * delta > phi * phi + v) {
        B = std::log(delta * delta - phi * phi - v);
    } else {
        int k = 1;
        while (f(a - k * tau) < 0.0)
            ++k;
        B = a - k * tau;
    }
    double fA = f(A);
    double fB = f(B);
    while (std::abs(B - A) > epsilonGlicko2) {
        const double C = A + (A - B) * fA / (fB - fA);
        const double fC = f(C);
        // When C lands on A's side, fA is halved so the stale end still moves. The result exp(A/2)
        // undoes x = ln(sigma²).
        if (fC * fB < 0.0) {
            A = B;
            fA = fB;
        } else {
            fA /= 2.0;
        }
        B = C;
        fB = fC;
    }
    return std::exp(A / 2.0);
}

} // namespace

Glicko2 AggiornaGlicko2(const Glicko2& prima, std::span<const IncontroGlicko2> incontri, double tau)
{
    // Step 2.
    const double mu = (prima.rating - centro) / scala;
    const double phi = prima.deviazione / scala;
    // With no games, a new player's deviation of 350 (phi 2.0148, sigma 0.06) grows to about
    // 350.16.
    if (incontri.empty())
        return InattivoGlicko2(prima, 1);

    // Steps 3 and 4.
    double inversoV = 0.0;
    double somma = 0.0;
    for (const IncontroGlicko2& incontro : incontri) {
        const double muJ = (incontro.rating - centro) / scala;
        const double phiJ = incontro.deviazione / scala;
        const double e = atteso(mu, muJ, phiJ);
        inversoV += g(phiJ) * g(phiJ) * e * (1.0 - e);
        somma += g(phiJ) * (incontro.punteggio - e);
    }
    // Opponents so far apart that the outcome was certain tell nothing.
    if (!(inversoV > 0.0))
        return AggiornaGlicko2(prima, {}, tau);
    const double v = 1.0 / inversoV;
    const double delta = v * somma;

    // Steps 5 to 8.
    const double sigma = volatilita(prima.volatilita, phi, v, delta, tau);
    const double phiStella = std::sqrt(phi * phi + sigma * sigma);
    const double phiNuovo = 1.0 / std::sqrt(1.0 / (phiStella * phiStella) + 1.0 / v);
    const double muNuovo = mu + phiNuovo * phiNuovo * somma;
    return {scala * muNuovo + centro, scala * phiNuovo, sigma};
}

Glicko2 InattivoGlicko2(const Glicko2& prima, int periodi)
{
    // Step 6 with no game, once a period: the squares of the deviation and
    // the volatility add up.
    const double phi = prima.deviazione / scala;
    const double sigma = prima.volatilita;
    // Negative periodi count as zero. Rating and volatility stay put, so n periods add n·sigma² to
    // phi², the same as n empty updates.
    return {prima.rating, scala * std::sqrt(phi * phi + std::max(periodi, 0) * sigma * sigma), sigma};
}

} // namespace zarvo

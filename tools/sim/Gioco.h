#pragma once

#include "Carte.h"

#include <optional>
#include <span>
#include <vector>

namespace zarvo::sim {

// One meld on the table, its cards kept in the order the game file shows
// them: runs from the high card down to the low one, sets with their wild
// card last. The reader grades a burraco by that order, so the order is
// part of the meld, not decoration.
class Gioco
{
public:
    enum class Tipo
    {
        Combinazione,
        Scala
    };

    // The legal meld made of exactly these cards, or nothing.
    static std::optional<Gioco> apri(std::span<const Carta> carte);

    // This meld with one more card, or nothing when the card does not fit.
    // A wild card already laid keeps the place it stands for.
    std::optional<Gioco> conAggiunta(Carta carta) const;

    std::vector<Carta> carte() const;
    int numeroCarte() const { return static_cast<int>(m_posti.size()); }
    bool haMatta() const;
    bool isBurraco() const { return numeroCarte() >= 7; }
    // No wild card at all.
    bool isPulito() const { return !haMatta(); }
    // Seven natural cards in a row, in display order.
    bool isSemipulito() const;
    int punti() const;

    // Throws std::logic_error when the meld breaks a rule of the game.
    void verifica() const;

private:
    // valore: the rank a card stands for in a set; its place in a run,
    // 1 for the low ace up to 14 for the high one.
    struct Posto
    {
        Carta carta;
        int valore;
        bool matta;
    };

    static std::optional<Gioco> comeCombinazione(std::span<const Carta> carte);
    static std::optional<Gioco> comeScala(std::span<const Carta> carte);
    static std::optional<Gioco> scalaConMatta(std::vector<Posto> naturali, std::optional<Carta> matta);

    Tipo m_tipo = Tipo::Combinazione;
    int m_seme = 0;
    std::vector<Posto> m_posti;
};

} // namespace zarvo::sim

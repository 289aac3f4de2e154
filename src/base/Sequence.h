#pragma once

#include "RuntimeError.h"

#include <vector>

namespace zarvo {

// A container numbered from 1 without gaps, as the game's card piles and move
// list are. Every index is checked: a bad one is a reported run-time error.
template<typename T> class Sequence
{
public:
    Sequence() = default;
    explicit Sequence(int conta)
        : m_elementi(static_cast<std::size_t>(conta))
    { }
    Sequence(std::initializer_list<T> elementi)
        : m_elementi(elementi)
    { }

    int conta() const { return static_cast<int>(m_elementi.size()); }
    bool vuota() const { return m_elementi.empty(); }

    T& operator()(int indice) { return m_elementi[posizione(indice)]; }
    const T& operator()(int indice) const { return m_elementi[posizione(indice)]; }

    void aggiungi(T elemento) { m_elementi.push_back(std::move(elemento)); }
    void rimuovi(int indice) { m_elementi.erase(m_elementi.begin() + posizione(indice)); }
    void svuota() { m_elementi.clear(); }

    auto begin() const { return m_elementi.begin(); }
    auto end() const { return m_elementi.end(); }
    const std::vector<T>& elementi() const { return m_elementi; }

    bool operator==(const Sequence&) const = default;

private:
    std::size_t posizione(int indice) const
    {
        if (indice < 1 || indice > conta())
            throw RuntimeError::indiceFuoriIntervallo();
        return static_cast<std::size_t>(indice - 1);
    }

    std::vector<T> m_elementi;
};

} // namespace zarvo

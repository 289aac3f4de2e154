#pragma once

#include "base/ListaTesti.h"

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

namespace zarvo {

// How a framed message came to an end: whole, cut short by the next STX, or
// ended by an EOT that no STX had opened.
enum class Chiusura : std::uint8_t
{
    Terminato,
    NonTerminato,
    NonIniziato,
};

// The messages an analysis pass framed, in order, each with how it came to an
// end, kept back to back in one buffer until their lines are written.
class MessaggiAnalizzati
{
public:
    void riserva(std::size_t byte);

    void aggiungi(std::string_view messaggio, Chiusura chiusura)
    {
        if (m_capacita - m_dimensione < messaggio.size() + testaMassima)
            cresci(m_dimensione + messaggio.size() + testaMassima);
        char* scrittura = m_record.get() + m_dimensione;
        std::uint64_t testa = std::uint64_t {messaggio.size()} << 2 | static_cast<std::uint64_t>(chiusura);
        for (; testa >= 0x80; testa >>= 7)
            *scrittura++ = static_cast<char>(testa | 0x80);
        *scrittura++ = static_cast<char>(testa);
        // Most messages kept are a code alone, too short for a copy call.
        if (messaggio.size() == 1)
            *scrittura = messaggio.front();
        else if (!messaggio.empty())
            std::memcpy(scrittura, messaggio.data(), messaggio.size());
        m_dimensione = static_cast<std::size_t>(scrittura - m_record.get()) + messaggio.size();
        ++m_conta;
    }

    std::size_t conta() const { return m_conta; }
    std::size_t byte() const { return m_dimensione; }

    template<typename Visitatore> void perOgni(Visitatore&& visita) const
    {
        std::size_t p = 0;
        while (p < m_dimensione) {
            std::uint64_t testa = 0;
            for (int spostamento = 0;; spostamento += 7) {
                const auto b = static_cast<std::uint8_t>(m_record[p++]);
                testa |= std::uint64_t {b & 0x7Fu} << spostamento;
                if (b < 0x80)
                    break;
            }
            const auto lunghezza = static_cast<std::size_t>(testa >> 2);
            visita(std::string_view(m_record.get() + p, lunghezza), static_cast<Chiusura>(testa & 3));
            p += lunghezza;
        }
    }

    // The pass read the file to its end.
    bool completa = false;

private:
    // A message's head holds its length and its ending, seven bits a byte:
    // most messages are short, and so are their heads.
    static constexpr std::size_t testaMassima = 10;

    void cresci(std::size_t necessari);

    std::unique_ptr<char[]> m_record;
    std::size_t m_dimensione = 0;
    std::size_t m_capacita = 0;
    std::size_t m_conta = 0;
};

// The event list of a game, one byte text per line. The analysis pass hands
// over the messages it framed and their lines are written the first time the
// list is read: opening a game to watch it never needs them, and a long game
// has millions.
class ListaEventi
{
public:
    int conta() const { return righe().conta(); }
    std::string_view operator()(int indice) const { return righe()(indice); }
    template<typename Visitatore> void perOgniTesto(Visitatore&& visita) const
    {
        righe().perOgniTesto(std::forward<Visitatore>(visita));
    }
    template<typename... Pezzi> void aggiungi(const Pezzi&... pezzi) { righe().aggiungi(pezzi...); }

    // Empties the list and forgets any messages still waiting.
    void svuota();
    // The lines of these messages follow the lines already in the list.
    void rimanda(MessaggiAnalizzati messaggi);

    // The lines, written first if they are still waiting.
    ListaTesti& righe();

private:
    const ListaTesti& righe() const;

    mutable ListaTesti m_righe;
    mutable std::unique_ptr<MessaggiAnalizzati> m_inAttesa;
};

} // namespace zarvo

/*
 * Grows the byte buffer that holds framed messages and writes an event list's lines only when they
 * are first read. rimanda first flushes any earlier waiting batch, then parks the new one. Either
 * righe overload goes through the const one, which hands the waiting messages to ScriviEventi to
 * append to m_righe.
 */
#include "ListaEventi.h"

#include "Analisi.h"

#include <algorithm>
#include <utility>

namespace zarvo {

void MessaggiAnalizzati::riserva(std::size_t byte)
{
    if (byte > m_capacita)
        cresci(byte);
}

void MessaggiAnalizzati::cresci(std::size_t necessari)
{
    // Growth at least doubles, so repeated appends stay cheap: with capacity 100 and 130 bytes
    // needed, the new capacity is 200.
    const std::size_t capacita = std::max(necessari, 2 * m_capacita);
    // Left uninitialised: only the bytes written are ever read.
    std::unique_ptr<char[]> record(new char[capacita]);
    if (m_dimensione > 0)
        std::memcpy(record.get(), m_record.get(), m_dimensione);
    m_record = std::move(record);
    m_capacita = capacita;
}

void ListaEventi::svuota()
{
    m_righe.svuota();
    m_inAttesa.reset();
}

void ListaEventi::rimanda(MessaggiAnalizzati messaggi)
{
    // Writes any earlier waiting batch before the new one replaces it, so those lines are kept and
    // stay in order.
    righe();
    m_inAttesa = std::make_unique<MessaggiAnalizzati>(std::move(messaggi));
}

ListaTesti& ListaEventi::righe()
{
    return const_cast<ListaTesti&>(std::as_const(*this).righe());
}

const ListaTesti& ListaEventi::righe() const
{
    if (m_inAttesa) {
        // Taken first: whatever happens while writing, the messages are read once.
        const std::unique_ptr<MessaggiAnalizzati> messaggi = std::move(m_inAttesa);
        ScriviEventi(*messaggi, m_righe);
    }
    return m_righe;
}

} // namespace zarvo

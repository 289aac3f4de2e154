#include "Analisi.h"

#include "Catalogo.h"
#include "Partita.h"
#include "base/DaTradurre.h"
#include "base/Descrittore.h"
#include "base/ErrorReport.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <fcntl.h>
#include <new>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace zarvo {

namespace {

constexpr int posizioneAnalizza = 200;
constexpr char STX = 0x02;
constexpr char EOT = 0x04;
constexpr std::size_t larghezzaRiga = 103;

bool scartato(char c)
{
    const auto b = static_cast<unsigned char>(c);
    return b == 0xAB || b == 0xBB;
}

// The STX and EOT bytes that end the stream's pieces, in order, and whether a
// 0xAB or 0xBB, which framing drops, lies in the piece before each one.
// Messages are short, so these come every few bytes: each block of 64 is
// compared once into masks, whose bits are then taken one by one.
class Confini
{
public:
    explicit Confini(std::string_view byte)
        : m_byte(byte)
    {
        carica();
    }

    // The next STX or EOT, or the end of the bytes.
    const char* prossimo()
    {
        m_sporco = false;
        while (m_confini == 0) {
            m_sporco = m_sporco || m_scarti != 0;
            m_blocco += larghezzaBlocco;
            if (m_blocco >= m_byte.size())
                return m_byte.data() + m_byte.size();
            carica();
        }
        const std::uint64_t primo = m_confini & (~m_confini + 1);
        m_confini ^= primo;
        m_sporco = m_sporco || (m_scarti & (primo - 1)) != 0;
        m_scarti &= ~(primo | (primo - 1));
        return m_byte.data() + m_blocco + static_cast<std::size_t>(std::countr_zero(primo));
    }

    // Whether the piece before the last one returned holds a byte framing drops.
    bool sporco() const { return m_sporco; }

private:
    static constexpr std::size_t larghezzaBlocco = 64;

    void carica()
    {
        const char* const blocco = m_byte.data() + m_blocco;
        const std::size_t lunghezza = std::min(larghezzaBlocco, m_byte.size() - m_blocco);
        m_confini = 0;
        m_scarti = 0;
        std::size_t i = 0;
#if defined(__SSE2__)
        if (lunghezza == larghezzaBlocco) {
            const __m128i stx = _mm_set1_epi8(STX);
            const __m128i eot = _mm_set1_epi8(EOT);
            const __m128i apertura = _mm_set1_epi8(static_cast<char>(0xAB));
            const __m128i chiusura = _mm_set1_epi8(static_cast<char>(0xBB));
            for (; i < larghezzaBlocco; i += 16) {
                const __m128i parte = _mm_loadu_si128(reinterpret_cast<const __m128i*>(blocco + i));
                const auto confini = static_cast<unsigned>(
                    _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(parte, stx), _mm_cmpeq_epi8(parte, eot))));
                const auto scarti = static_cast<unsigned>(_mm_movemask_epi8(
                    _mm_or_si128(_mm_cmpeq_epi8(parte, apertura), _mm_cmpeq_epi8(parte, chiusura))));
                m_confini |= std::uint64_t {confini} << i;
                m_scarti |= std::uint64_t {scarti} << i;
            }
        }
#endif
        for (; i < lunghezza; ++i) {
            m_confini |= std::uint64_t {blocco[i] == STX || blocco[i] == EOT} << i;
            m_scarti |= std::uint64_t {scartato(blocco[i])} << i;
        }
    }

    std::string_view m_byte;
    std::size_t m_blocco = 0;
    std::uint64_t m_confini = 0;
    std::uint64_t m_scarti = 0;
    bool m_sporco = false;
};

// Appends the bytes from p to q but those framing drops.
void aggiungiSenzaScarti(std::string& messaggio, const char* p, const char* q)
{
    for (; p < q; ++p)
        if (!scartato(*p))
            messaggio += *p;
}

// Cuts a byte stream into messages at STX and EOT. Each one is registered in
// the game and kept for the event list; a message that cannot be registered
// stops the pass, and the list keeps what came before it.
class Framer
{
public:
    Framer(Partita& partita, ErrorReport& report, MessaggiAnalizzati& messaggi)
        : m_partita(partita)
        , m_report(report)
        , m_messaggi(messaggi)
    { }

    void leggi(std::string_view byte)
    {
        const char* p = byte.data();
        const char* const fine = p + byte.size();
        Confini confini(byte);
        for (;;) {
            const char* q = confini.prossimo();
            if (q == fine) {
                aggiungiSenzaScarti(m_messaggio, p, fine);
                return;
            }
            // A message that lies whole and clean in the bytes is read where
            // it stands; one split by a block's end or holding bytes framing
            // drops is gathered first. The bytes before an STX that opens a
            // frame are thrown away unread.
            const auto messaggio = [&] {
                if (m_messaggio.empty() && !confini.sporco())
                    return std::string_view(p, static_cast<std::size_t>(q - p));
                aggiungiSenzaScarti(m_messaggio, p, q);
                return std::string_view(m_messaggio);
            };
            if (*q == STX) {
                if (m_aperto)
                    registra(messaggio(), Chiusura::NonTerminato);
                m_aperto = true;
            } else {
                registra(messaggio(), m_aperto ? Chiusura::Terminato : Chiusura::NonIniziato);
                m_aperto = false;
            }
            if (!m_messaggio.empty())
                m_messaggio.clear();
            p = q + 1;
        }
    }

private:
    void registra(std::string_view messaggio, Chiusura chiusura)
    {
        m_messaggi.aggiungi(m_decodificatore.Registra(messaggio, m_partita, m_report), chiusura);
    }

    Partita& m_partita;
    ErrorReport& m_report;
    MessaggiAnalizzati& m_messaggi;
    Decodificatore m_decodificatore;
    std::string m_messaggio;
    bool m_aperto = false;
};

// The event list's reader: numbered lines of 103 characters at most.
class ScritturaRighe
{
public:
    explicit ScritturaRighe(ListaTesti& righe)
        : m_righe(righe)
    { }

    void scrivi(std::string_view messaggio, Chiusura chiusura)
    {
        m_decodificatore.Testo(messaggio, m_testo, m_righe);
        switch (chiusura) {
        case Chiusura::NonTerminato:
            m_righe.aggiungi(ZARVO_DA_TRADURRE("Catalogo", "*** Messaggio non terminato ["), m_testo, "]");
            break;
        case Chiusura::NonIniziato:
            m_righe.aggiungi(ZARVO_DA_TRADURRE("Catalogo", "*** Messaggio non iniziato "), m_testo);
            break;
        case Chiusura::Terminato:
            if (!m_testo.empty()) {
                avanzaNumero();
                aggiungiRighe();
            }
            break;
        }
    }

private:
    // The line number is the last four digits of the message counter, so a
    // four-digit odometer keeps it: the ten-thousandth message is 0000.
    void avanzaNumero()
    {
        for (auto cifra = m_numero.rbegin(); cifra != m_numero.rend(); ++cifra) {
            if (*cifra != '9') {
                ++*cifra;
                return;
            }
            *cifra = '0';
        }
    }

    // The numbered first line and its continuation lines of 103 characters each.
    void aggiungiRighe()
    {
        const std::string_view numero(m_numero.data(), m_numero.size());
        const std::string_view testo = m_testo;
        m_righe.aggiungi(numero, " ", testo.substr(0, larghezzaRiga));
        for (std::size_t inizio = larghezzaRiga; inizio < testo.size(); inizio += larghezzaRiga) {
            std::string_view pezzo = testo.substr(inizio, larghezzaRiga);
            pezzo.remove_prefix(std::min(pezzo.find_first_not_of(' '), pezzo.size()));
            m_righe.aggiungi("     ", pezzo);
        }
    }

    ListaTesti& m_righe;
    Decodificatore m_decodificatore;
    std::string m_testo;
    std::array<char, 4> m_numero = {'0', '0', '0', '0'};
};

// Resets what a pass gathers, then frames the file's bytes as `lettura`
// hands them over. A failure keeps what came before it.
template<typename Lettura> void analizza(Partita& partita, ErrorReport& report, Lettura&& lettura)
{
    partita.Durata = 0;
    partita.Mosse.svuota();
    if (partita.NomeFile.empty())
        return;
    partita.lstEventi.svuota();
    partita.lstEventi.aggiungi(ZARVO_DA_TRADURRE("Catalogo", "= Inizio Analisi =================="));
    MessaggiAnalizzati messaggi;
    Framer framer(partita, report, messaggi);
    messaggi.completa = Protetto(report, posizioneAnalizza, "", [&] {
        lettura(
            [&](std::size_t lunghezza) {
                // Every message takes at least three bytes (STX, its code, EOT),
                // and the moves and the kept messages are part of the file's bytes.
                partita.Mosse.riserva(lunghezza / 3 + 1, lunghezza);
                messaggi.riserva(lunghezza);
            },
            [&](std::string_view blocco) { framer.leggi(blocco); });
    });
    partita.lstEventi.rimanda(std::move(messaggi));
}

} // namespace

void Gioco(Partita& partita, ErrorReport& report, const AvanzamentoAnalisi& avanzamento)
{
    analizza(partita, report, [&](auto&& riserva, auto&& framma) {
        const Descrittore file(partita.NomeFile, O_RDONLY);
        const auto lunghezza = static_cast<std::size_t>(file.lunghezza());
        riserva(lunghezza);
        std::vector<char> buffer(1 << 16);
        std::size_t fatti = 0;
        while (const std::size_t letti = file.leggi(buffer)) {
            framma(std::string_view(buffer.data(), letti));
            fatti += letti;
            if (avanzamento)
                avanzamento(fatti, lunghezza);
        }
    });
}

void GiocoDaDati(std::string_view dati, Partita& partita, ErrorReport& report)
{
    analizza(partita, report, [&](auto&& riserva, auto&& framma) {
        riserva(dati.size());
        framma(dati);
    });
}

void ScriviEventi(const MessaggiAnalizzati& messaggi, ListaTesti& righe)
{
    ScritturaRighe scrittura(righe);
    // The pass has already reported what went wrong with these messages; a
    // list that outgrows memory just ends where it stopped.
    try {
        // Room for all of them up front, so that the list is not copied as it
        // grows: seldom more than two lines a message (a turn change and its
        // token), each a number, a name and the message's data.
        righe.riserva(2 * messaggi.conta(), 2 * messaggi.byte() + 32 * messaggi.conta());
        messaggi.perOgni(
            [&](std::string_view messaggio, Chiusura chiusura) { scrittura.scrivi(messaggio, chiusura); });
        if (messaggi.completa)
            righe.aggiungi(ZARVO_DA_TRADURRE("Catalogo", "= Fine Analisi =================="));
    } catch (const RuntimeError&) {
    } catch (const std::bad_alloc&) { }
}

} // namespace zarvo

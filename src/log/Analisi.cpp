#include "Analisi.h"

#include "Catalogo.h"
#include "Partita.h"
#include "base/ErrorReport.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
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

// The first byte from p on that framing must look at: STX, EOT, 0xAB or 0xBB.
// Most bytes are message text, so they are skipped sixteen at a time.
const char* prossimoSpeciale(const char* p, const char* fine)
{
#if defined(__SSE2__)
    const __m128i stx = _mm_set1_epi8(0x02);
    const __m128i eot = _mm_set1_epi8(0x04);
    const __m128i apertura = _mm_set1_epi8(static_cast<char>(0xAB));
    const __m128i chiusura = _mm_set1_epi8(static_cast<char>(0xBB));
    for (; fine - p >= 16; p += 16) {
        const __m128i blocco = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        const __m128i uguali
            = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(blocco, stx), _mm_cmpeq_epi8(blocco, eot)),
                _mm_or_si128(_mm_cmpeq_epi8(blocco, apertura), _mm_cmpeq_epi8(blocco, chiusura)));
        if (const int maschera = _mm_movemask_epi8(uguali))
            return p + __builtin_ctz(static_cast<unsigned>(maschera));
    }
#endif
    for (; p < fine; ++p) {
        const auto b = static_cast<unsigned char>(*p);
        if (b == 0x02 || b == 0x04 || b == 0xAB || b == 0xBB)
            return p;
    }
    return fine;
}

// Cuts a byte stream into messages at STX and EOT and writes their lines.
class Framer
{
public:
    Framer(Partita& partita, ErrorReport& report)
        : m_partita(partita)
        , m_decodificatore(partita, report)
    { }

    void leggi(std::string_view byte)
    {
        const char* p = byte.data();
        const char* const fine = p + byte.size();
        for (;;) {
            const char* q = prossimoSpeciale(p, fine);
            // A message that lies whole in this block is read where it stands;
            // one split by a block's end or by dropped bytes is gathered first.
            if (q == fine || !m_messaggio.empty() || (*q != STX && *q != EOT))
                m_messaggio.append(p, q);
            if (q == fine)
                return;
            const std::string_view messaggio
                = m_messaggio.empty() ? std::string_view(p, static_cast<std::size_t>(q - p)) : m_messaggio;
            if (*q == STX) {
                inizio(messaggio);
                m_messaggio.clear();
            } else if (*q == EOT) {
                termine(messaggio);
                m_messaggio.clear();
            }
            p = q + 1;
        }
    }

private:
    void inizio(std::string_view messaggio)
    {
        if (m_aperto) {
            decodifica(messaggio);
            m_partita.lstEventi.aggiungi("*** Messaggio non terminato [", m_testo, "]");
        }
        m_aperto = true;
    }

    void termine(std::string_view messaggio)
    {
        decodifica(messaggio);
        if (!m_aperto) {
            m_partita.lstEventi.aggiungi("*** Messaggio non iniziato ", m_testo);
        } else if (!m_testo.empty()) {
            avanzaNumero();
            aggiungiRighe();
        }
        m_aperto = false;
    }

    void decodifica(std::string_view messaggio) { m_decodificatore.DecodificaMessaggio(messaggio, m_testo); }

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
        m_partita.lstEventi.aggiungi(numero, " ", testo.substr(0, larghezzaRiga));
        for (std::size_t inizio = larghezzaRiga; inizio < testo.size(); inizio += larghezzaRiga) {
            std::string_view pezzo = testo.substr(inizio, larghezzaRiga);
            pezzo.remove_prefix(std::min(pezzo.find_first_not_of(' '), pezzo.size()));
            m_partita.lstEventi.aggiungi("     ", pezzo);
        }
    }

    Partita& m_partita;
    Decodificatore m_decodificatore;
    std::string m_messaggio;
    std::string m_testo;
    bool m_aperto = false;
    std::array<char, 4> m_numero = {'0', '0', '0', '0'};
};

class FileAperto
{
public:
    explicit FileAperto(const std::string& percorso)
        : m_fd(::open(percorso.c_str(), O_RDONLY | O_CLOEXEC))
    {
        if (m_fd < 0)
            throw RuntimeError::daErrno(errno);
    }
    ~FileAperto() { ::close(m_fd); }
    FileAperto(const FileAperto&) = delete;
    FileAperto& operator=(const FileAperto&) = delete;

    std::size_t lunghezza() const
    {
        struct stat info;
        return ::fstat(m_fd, &info) == 0 && info.st_size > 0 ? static_cast<std::size_t>(info.st_size) : 0;
    }

    // Fills the buffer's front; returns how many bytes came, 0 at the end.
    std::size_t leggi(std::vector<char>& buffer)
    {
        for (;;) {
            const ssize_t letti = ::read(m_fd, buffer.data(), buffer.size());
            if (letti >= 0)
                return static_cast<std::size_t>(letti);
            if (errno != EINTR)
                throw RuntimeError::daErrno(errno);
        }
    }

private:
    int m_fd;
};

// Room reserved up front keeps a large file from being copied as the lists
// grow; pages never written cost nothing. The moves are part of the file's
// bytes, and the event list rarely takes more than twice as many, in seldom
// more than two lines a message (a turn change and its token).
void riservaPer(Partita& partita, std::size_t byteDelFile)
{
    // Every message takes at least three bytes (STX, its code, EOT).
    const std::size_t messaggi = byteDelFile / 3 + 1;
    partita.Mosse.riserva(messaggi, byteDelFile);
    partita.lstEventi.riserva(2 * messaggi, 2 * byteDelFile);
}

template<typename Lettura> void analizza(Partita& partita, ErrorReport& report, Lettura&& lettura)
{
    partita.Durata = 0;
    partita.Mosse.svuota();
    if (partita.NomeFile.empty())
        return;
    partita.lstEventi.svuota();
    partita.lstEventi.aggiungi("= Inizio Analisi ==================");
    Protetto(report, posizioneAnalizza, "", [&] {
        Framer framer(partita, report);
        lettura(framer);
        partita.lstEventi.aggiungi("= Fine Analisi ==================");
    });
}

} // namespace

void Gioco(Partita& partita, ErrorReport& report)
{
    analizza(partita, report, [&](Framer& framer) {
        FileAperto file(partita.NomeFile);
        riservaPer(partita, file.lunghezza());
        std::vector<char> buffer(1 << 16);
        while (const std::size_t letti = file.leggi(buffer))
            framer.leggi(std::string_view(buffer.data(), letti));
    });
}

void GiocoDaDati(std::string_view dati, Partita& partita, ErrorReport& report)
{
    analizza(partita, report, [&](Framer& framer) {
        riservaPer(partita, dati.size());
        framer.leggi(dati);
    });
}

} // namespace zarvo

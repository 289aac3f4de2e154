#include "Analisi.h"

#include "Catalogo.h"
#include "Partita.h"
#include "base/ErrorReport.h"

#include <array>
#include <cerrno>
#include <charconv>
#include <fcntl.h>
#include <unistd.h>
#include <vector>

namespace zarvo {

namespace {

constexpr int posizioneAnalizza = 200;
constexpr char STX = 0x02;
constexpr char EOT = 0x04;
constexpr std::size_t larghezzaRiga = 103;

constexpr std::array<bool, 256> byteSpeciali = [] {
    std::array<bool, 256> speciali {};
    speciali[0x02] = speciali[0x04] = speciali[0xAB] = speciali[0xBB] = true;
    return speciali;
}();

// Cuts a byte stream into messages at STX and EOT and writes their lines.
class Framer
{
public:
    Framer(Partita& partita, ErrorReport& report)
        : m_partita(partita)
        , m_report(report)
    {
    }

    void leggi(std::string_view byte)
    {
        const char* p = byte.data();
        const char* const fine = p + byte.size();
        while (p < fine) {
            const char* q = p;
            while (q < fine && !byteSpeciali[static_cast<unsigned char>(*q)])
                ++q;
            m_messaggio.append(p, q);
            if (q == fine)
                break;
            if (*q == STX)
                inizio();
            else if (*q == EOT)
                termine();
            p = q + 1;
        }
    }

private:
    void inizio()
    {
        if (m_aperto)
            m_partita.lstEventi.aggiungi("*** Messaggio non terminato [" + decodifica() + "]");
        m_messaggio.clear();
        m_aperto = true;
    }

    void termine()
    {
        if (!m_aperto) {
            m_partita.lstEventi.aggiungi("*** Messaggio non iniziato " + decodifica());
        } else if (const std::string testo = decodifica(); !testo.empty()) {
            ++m_contatore;
            aggiungiRighe(testo);
        }
        m_messaggio.clear();
        m_aperto = false;
    }

    std::string decodifica() { return DecodificaMessaggio(m_messaggio, m_partita, m_report); }

    // The numbered first line and its continuation lines of 103 characters each.
    void aggiungiRighe(std::string_view testo)
    {
        std::array<char, 16> cifre;
        const auto [finale, ec] = std::to_chars(cifre.data(), cifre.data() + cifre.size(), m_contatore);
        std::string_view numero(cifre.data(), static_cast<std::size_t>(finale - cifre.data()));
        if (numero.size() > 4)
            numero.remove_prefix(numero.size() - 4);

        m_riga.assign(4 - numero.size(), '0').append(numero).append(" ").append(testo.substr(0, larghezzaRiga));
        m_partita.lstEventi.aggiungi(m_riga);
        for (std::size_t inizio = larghezzaRiga; inizio < testo.size(); inizio += larghezzaRiga) {
            std::string_view pezzo = testo.substr(inizio, larghezzaRiga);
            pezzo.remove_prefix(std::min(pezzo.find_first_not_of(' '), pezzo.size()));
            m_riga.assign(5, ' ').append(pezzo);
            m_partita.lstEventi.aggiungi(m_riga);
        }
    }

    Partita& m_partita;
    ErrorReport& m_report;
    std::string m_messaggio;
    std::string m_riga;
    bool m_aperto = false;
    std::int32_t m_contatore = 0;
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

template<typename Lettura>
void analizza(Partita& partita, ErrorReport& report, Lettura&& lettura)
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
        std::vector<char> buffer(1 << 16);
        while (const std::size_t letti = file.leggi(buffer))
            framer.leggi(std::string_view(buffer.data(), letti));
    });
}

void GiocoDaDati(std::string_view dati, Partita& partita, ErrorReport& report)
{
    analizza(partita, report, [&](Framer& framer) { framer.leggi(dati); });
}

} // namespace zarvo

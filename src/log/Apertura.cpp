#include "Apertura.h"

#include "Partita.h"
#include "base/ErrorReport.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zarvo {

namespace {

constexpr int posizioneApriPartita = 5;

class Descrittore
{
public:
    explicit Descrittore(const std::string& percorso)
        : m_fd(::open(percorso.c_str(), O_RDONLY | O_CLOEXEC))
    {
        if (m_fd < 0)
            throw RuntimeError::daErrno(errno);
    }
    ~Descrittore() { ::close(m_fd); }
    Descrittore(const Descrittore&) = delete;
    Descrittore& operator=(const Descrittore&) = delete;

    off_t lunghezza() const
    {
        struct stat info;
        if (::fstat(m_fd, &info) != 0)
            throw RuntimeError::daErrno(errno);
        return info.st_size;
    }

    unsigned char byteA(off_t posizione) const
    {
        unsigned char byte = 0;
        const ssize_t letti = ::pread(m_fd, &byte, 1, posizione);
        if (letti < 0)
            throw RuntimeError::daErrno(errno);
        if (letti == 0)
            throw RuntimeError::numeroRecordNonValido();
        return byte;
    }

private:
    int m_fd;
};

} // namespace

std::string NomeFileBreve(std::string_view nomeFile)
{
    const auto separatore = nomeFile.rfind('/');
    return std::string(separatore == std::string_view::npos ? nomeFile : nomeFile.substr(separatore + 1));
}

bool EsisteFile(const std::string& percorso)
{
    struct stat info;
    return ::stat(percorso.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

bool FirmaValida(unsigned char primo, unsigned char terzultimo)
{
    return terzultimo == 0xBB && (primo == 0xAB || primo == 0xC2);
}

EsitoApertura ApriPartita(Partita& partita, ErrorReport& report)
{
    EsitoApertura esito = EsitoApertura::Errore;
    Protetto(report, posizioneApriPartita, "", [&] {
        partita.NomeFileBreve = NomeFileBreve(partita.NomeFile);
        if (!EsisteFile(partita.NomeFile)) {
            esito = EsitoApertura::FileAssente;
            return;
        }
        unsigned char primo = 0;
        unsigned char terzultimo = 0;
        {
            const Descrittore file(partita.NomeFile);
            const off_t n = file.lunghezza();
            // A file under three bytes has no third byte from its end to read.
            if (n < 3)
                throw RuntimeError::numeroRecordNonValido();
            primo = file.byteA(0);
            terzultimo = file.byteA(n - 3);
        }
        partita.TestoTalloni.clear();
        esito = FirmaValida(primo, terzultimo) ? EsitoApertura::Accettato : EsitoApertura::Rifiutato;
    });
    return esito;
}

} // namespace zarvo

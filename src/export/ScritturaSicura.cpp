#include "ScritturaSicura.h"

#include "base/RuntimeError.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zarvo {

namespace {

constexpr std::size_t bufferMassimo = 1 << 16;

mode_t permessiPredefiniti()
{
    const mode_t maschera = ::umask(0);
    ::umask(maschera);
    return 0666 & ~maschera;
}

} // namespace

ScritturaSicura::ScritturaSicura(std::string destinazione)
    : m_destinazione(std::move(destinazione))
    , m_temporaneo(m_destinazione + ".XXXXXX")
{
    m_fd = ::mkostemp(m_temporaneo.data(), O_CLOEXEC);
    if (m_fd < 0)
        throw RuntimeError::daErrno(errno);
    ::fchmod(m_fd, permessiPredefiniti());
}

ScritturaSicura::~ScritturaSicura()
{
    if (m_fd >= 0) {
        ::close(m_fd);
        ::unlink(m_temporaneo.c_str());
    }
}

void ScritturaSicura::scrivi(std::string_view byte)
{
    m_buffer.append(byte);
    if (m_buffer.size() >= bufferMassimo)
        svuotaBuffer();
}

void ScritturaSicura::svuotaBuffer()
{
    std::string_view resto = m_buffer;
    while (!resto.empty()) {
        const ssize_t scritti = ::write(m_fd, resto.data(), resto.size());
        if (scritti < 0) {
            if (errno == EINTR)
                continue;
            throw RuntimeError::daErrno(errno);
        }
        resto.remove_prefix(static_cast<std::size_t>(scritti));
    }
    m_buffer.clear();
}

void ScritturaSicura::conferma()
{
    svuotaBuffer();
    if (::fsync(m_fd) != 0)
        throw RuntimeError::daErrno(errno);
    const int fd = m_fd;
    m_fd = -1;
    if (::close(fd) != 0 || ::rename(m_temporaneo.c_str(), m_destinazione.c_str()) != 0) {
        const int errore = errno;
        ::unlink(m_temporaneo.c_str());
        throw RuntimeError::daErrno(errore);
    }
}

} // namespace zarvo

/*
 * Wraps a POSIX file descriptor so that it is closed once. The destructor, move assignment and
 * chiudi close it, and moving leaves the source at -1. Reads and writes go through
 * senzaInterruzioni, which retries after EINTR and turns any other failure into a RuntimeError
 * through daErrno.
 */
#include "Descrittore.h"

#include "RuntimeError.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace zarvo {

namespace {

// Repeats a call that a signal interrupted; the count it returns, or the error.
template<typename Chiamata> std::size_t senzaInterruzioni(Chiamata&& chiamata)
{
    for (;;) {
        // n is negative only on failure; 0 is a valid count (end of file) and is returned.
        const ssize_t n = chiamata();
        if (n >= 0)
            return static_cast<std::size_t>(n);
        if (errno != EINTR)
            throw RuntimeError::daErrno(errno);
    }
}

} // namespace

Descrittore::Descrittore(const std::string& percorso, int modo, mode_t permessi)
    : m_fd(::open(percorso.c_str(), modo | O_CLOEXEC, permessi))
{
    if (m_fd < 0)
        throw RuntimeError::daErrno(errno);
}

Descrittore::~Descrittore()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

Descrittore::Descrittore(Descrittore&& altro) noexcept
    : m_fd(std::exchange(altro.m_fd, -1))
{ }

Descrittore& Descrittore::operator=(Descrittore&& altro) noexcept
{
    if (this != &altro) {
        // The descriptor held before is closed before the other one is taken, so assigning over an
        // open file does not leak it; the self check keeps it from closing its own descriptor.
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = std::exchange(altro.m_fd, -1);
    }
    return *this;
}

off_t Descrittore::lunghezza() const
{
    struct stat info;
    if (::fstat(m_fd, &info) != 0)
        throw RuntimeError::daErrno(errno);
    return info.st_size;
}

std::size_t Descrittore::leggi(std::span<char> spazio) const
{
    return senzaInterruzioni([&] { return ::read(m_fd, spazio.data(), spazio.size()); });
}

std::size_t Descrittore::leggiA(std::span<char> spazio, off_t posizione) const
{
    // pread does not move the shared file position, so it can be mixed freely with leggi.
    return senzaInterruzioni([&] { return ::pread(m_fd, spazio.data(), spazio.size(), posizione); });
}

void Descrittore::scriviTutto(std::string_view byte) const
{
    while (!byte.empty()) {
        const std::size_t scritti
            = senzaInterruzioni([&] { return ::write(m_fd, byte.data(), byte.size()); });
        // A write that takes nothing would never end the loop.
        if (scritti == 0)
            throw RuntimeError::daErrno(EIO);
        // write may take fewer bytes than asked; the rest goes on the next pass.
        byte.remove_prefix(scritti);
    }
}

void Descrittore::chiudi()
{
    // The member is cleared before close, so even when close fails the destructor will not close
    // the descriptor a second time.
    const int fd = std::exchange(m_fd, -1);
    if (fd >= 0 && ::close(fd) != 0)
        throw RuntimeError::daErrno(errno);
}

} // namespace zarvo

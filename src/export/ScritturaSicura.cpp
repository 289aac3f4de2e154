/*
 * Buffers the bytes, flushing them every 64 KiB to a uniquely named file beside the target.
 * conferma syncs, closes and renames that file over the target, and a destructor that finds the
 * descriptor still open deletes it.
 */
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

// Reading the umask means setting it, so it is set to 0 and put back at once; a mask of 022 gives
// 0644.
mode_t permessiPredefiniti()
{
    const mode_t maschera = ::umask(0);
    ::umask(maschera);
    return 0666 & ~maschera;
}

} // namespace

ScritturaSicura::ScritturaSicura(std::string destinazione)
    : ScritturaSicura(std::move(destinazione), permessiPredefiniti())
{ }

ScritturaSicura::ScritturaSicura(std::string destinazione, mode_t permessi)
    : m_destinazione(std::move(destinazione))
    , m_temporaneo(m_destinazione + ".XXXXXX")
{
    // mkostemp replaces the six X's and creates the file for its owner only, hence the fchmod.
    m_file = Descrittore(::mkostemp(m_temporaneo.data(), O_CLOEXEC));
    if (!m_file.aperto())
        throw RuntimeError::daErrno(errno);
    ::fchmod(m_file.fd(), permessi);
}

ScritturaSicura::~ScritturaSicura()
{
    // Not confirmed: the temporary file goes, the target stays as it was.
    if (m_file.aperto())
        ::unlink(m_temporaneo.c_str());
}

void ScritturaSicura::scrivi(std::string_view byte)
{
    m_buffer.append(byte);
    if (m_buffer.size() >= bufferMassimo)
        svuotaBuffer();
}

void ScritturaSicura::svuotaBuffer()
{
    m_file.scriviTutto(m_buffer);
    m_buffer.clear();
}

void ScritturaSicura::conferma()
{
    svuotaBuffer();
    // Syncing first means the rename never exposes data that is not yet on disk.
    if (::fsync(m_file.fd()) != 0)
        throw RuntimeError::daErrno(errno);
    try {
        m_file.chiudi();
        if (::rename(m_temporaneo.c_str(), m_destinazione.c_str()) != 0)
            throw RuntimeError::daErrno(errno);
    } catch (...) {
        ::unlink(m_temporaneo.c_str());
        throw;
    }
}

} // namespace zarvo

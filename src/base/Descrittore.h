#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <sys/types.h>

namespace zarvo {

// An open file descriptor, closed when it goes. Reads and writes go on
// through interrupting signals; every other failure is a run-time error.
class Descrittore
{
public:
    Descrittore() = default;
    // Takes over an open descriptor; a negative one is held as none.
    explicit Descrittore(int fd) noexcept
        : m_fd(fd)
    { }
    // Opens the file, close-on-exec, or fails with the system's reason.
    Descrittore(const std::string& percorso, int modo, mode_t permessi = 0);
    ~Descrittore();
    Descrittore(Descrittore&& altro) noexcept;
    Descrittore& operator=(Descrittore&& altro) noexcept;

    bool aperto() const { return m_fd >= 0; }
    int fd() const { return m_fd; }

    off_t lunghezza() const;
    // Fills the front of the room; how many bytes came, 0 at the end.
    std::size_t leggi(std::span<char> spazio) const;
    // Reads at a place, leaving the file position alone; how many bytes came.
    std::size_t leggiA(std::span<char> spazio, off_t posizione) const;
    void scriviTutto(std::string_view byte) const;
    // Closes now, so that a failing close, which may be a write lost on the
    // way to the disk, is heard.
    void chiudi();

private:
    int m_fd = -1;
};

} // namespace zarvo

/*
 * Tests Descrittore as the owner of a file descriptor. Moving it passes ownership, so the
 * descriptor stays open while any object holds it and is closed when the last holder goes. It
 * writes, reads from the current position and reads at a given offset. A failed open throws a
 * RuntimeError whose number comes from errno.
 */
#include "base/Descrittore.h"

#include "base/RuntimeError.h"
#include "support/TempDir.h"

#include <fcntl.h>
#include <gtest/gtest.h>

using namespace zarvo;
using zarvo::test::LeggiFile;
using zarvo::test::TempDir;

namespace {

// F_GETFD returns -1 on a descriptor that is not open, so this checks openness without reading or
// changing the file.
bool ancoraAperto(int fd)
{
    return ::fcntl(fd, F_GETFD) != -1;
}

TEST(Descrittore, ClosesExactlyOnceWhateverItIsMovedThrough)
{
    TempDir cartella;
    int fd = -1;
    {
        Descrittore primo(cartella / "f", O_WRONLY | O_CREAT, 0600);
        fd = primo.fd();
        Descrittore secondo(std::move(primo));
        // A moved-from object must report itself closed; otherwise its destructor would also close
        // the descriptor the others now hold.
        EXPECT_FALSE(primo.aperto());
        Descrittore terzo;
        terzo = std::move(secondo);
        EXPECT_EQ(terzo.fd(), fd);
        EXPECT_TRUE(ancoraAperto(fd));
        // Close-on-exec: a program the viewer starts does not inherit its files.
        EXPECT_TRUE(::fcntl(fd, F_GETFD) & FD_CLOEXEC);
    }
    // Leaving the block destroys all three objects; only terzo still held fd, so its destructor is
    // what must have closed it.
    EXPECT_FALSE(ancoraAperto(fd));
}

TEST(Descrittore, WritesReadsAndReadsAtAPlace)
{
    TempDir cartella;
    Descrittore scrittura(cartella / "f", O_WRONLY | O_CREAT, 0600);
    scrittura.scriviTutto("abcdef");
    scrittura.chiudi();
    EXPECT_FALSE(scrittura.aperto());
    EXPECT_EQ(LeggiFile(cartella / "f"), "abcdef");

    const Descrittore lettura(cartella / "f", O_RDONLY);
    EXPECT_EQ(lettura.lunghezza(), 6);
    char byte = 0;
    // At offset 4 of "abcdef" the byte is 'e'; at offset 6, the end of the file, leggiA returns 0
    // bytes rather than throwing.
    EXPECT_EQ(lettura.leggiA({&byte, 1}, 4), 1u);
    EXPECT_EQ(byte, 'e');
    EXPECT_EQ(lettura.leggiA({&byte, 1}, 6), 0u);
    std::string tutto(16, '\0');
    // leggi starts from the current position, which the two leggiA calls left at 0: it gives all
    // six bytes, then 0 at end of file.
    EXPECT_EQ(lettura.leggi(tutto), 6u);
    EXPECT_EQ(lettura.leggi(tutto), 0u);
}

TEST(Descrittore, AFileThatCannotBeOpenedIsTheSystemsReason)
{
    TempDir cartella;
    try {
        // The temporary exists only so that its constructor can throw.
        Descrittore(cartella / "manca", O_RDONLY);
        FAIL() << "opened a missing file";
    } catch (const RuntimeError& errore) {
        EXPECT_EQ(errore.numero(), RuntimeError::daErrno(ENOENT).numero());
    }
}

} // namespace

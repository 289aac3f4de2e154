#include "Memoria.h"

#include <QImage>
#include <cstdint>
#include <malloc.h>
#include <sys/mman.h>

namespace zarvo {

void RestituisciBlocchiGrandi()
{
    // A fixed threshold: glibc would otherwise raise it to the size of the
    // largest block freed, and keep every later picture in its pools.
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
}

void ChiediPagineGrandi(const QImage& immagine)
{
    constexpr std::uintptr_t paginaGrande = 2 << 20;
    const auto inizio = reinterpret_cast<std::uintptr_t>(immagine.constBits());
    const std::uintptr_t primo = (inizio + paginaGrande - 1) & ~(paginaGrande - 1);
    const std::uintptr_t fine
        = (inizio + static_cast<std::uintptr_t>(immagine.sizeInBytes())) & ~(paginaGrande - 1);
    if (inizio != 0 && fine > primo)
        ::madvise(reinterpret_cast<void*>(primo), fine - primo, MADV_HUGEPAGE);
}

} // namespace zarvo

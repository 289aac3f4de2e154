#include "Memoria.h"

#include <malloc.h>

namespace zarvo {

void RestituisciBlocchiGrandi()
{
    // A fixed threshold: glibc would otherwise raise it to the size of the
    // largest block freed, and keep every later picture in its pools.
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
}

} // namespace zarvo

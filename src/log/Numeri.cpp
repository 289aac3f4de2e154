/*
 * Reads only the digits at the start and at most one fraction after a dot; any text after them is
 * ignored, not rejected.
 */
#include "Numeri.h"

#include "base/RuntimeError.h"

#include <limits>

namespace zarvo {

namespace {

bool cifra(char c)
{
    return c >= '0' && c <= '9';
}

} // namespace

std::int32_t NumeroDecimale(std::string_view testo)
{
    std::size_t i = 0;
    std::int64_t intero = 0;
    for (; i < testo.size() && cifra(testo[i]); ++i) {
        intero = intero * 10 + (testo[i] - '0');
        // Stops as soon as the value passes the int32 limit, long before int64 could overflow.
        if (intero > std::numeric_limits<std::int32_t>::max() + std::int64_t {1})
            throw RuntimeError::overflow();
    }
    // A dot must be followed by a digit: "12." and "12.x" both give 12.
    if (i < testo.size() && testo[i] == '.' && i + 1 < testo.size() && cifra(testo[i + 1])) {
        const char prima = testo[i + 1];
        bool oltre = false;
        for (std::size_t j = i + 2; j < testo.size() && cifra(testo[j]); ++j)
            oltre = oltre || testo[j] != '0';
        // "2.5" gives 2 and "3.5" gives 4 (ties go to even); "2.51" gives 3 and "2.6" gives 3.
        if (prima > '5' || (prima == '5' && (oltre || intero % 2 == 1)))
            ++intero;
    }
    // Rounding can push the value past the limit: "2147483647.6" fails here.
    if (intero > std::numeric_limits<std::int32_t>::max())
        throw RuntimeError::overflow();
    return static_cast<std::int32_t>(intero);
}

} // namespace zarvo

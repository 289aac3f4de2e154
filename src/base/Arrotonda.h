#pragma once

#include <cmath>

namespace zarvo {

// To the nearest whole pixel, halves to the even neighbour, as every step of
// the table's layout is rounded.
inline int arrotonda(double valore)
{
    return static_cast<int>(std::nearbyint(valore));
}

} // namespace zarvo

#pragma once

#include <cstdint>
#include <string_view>

namespace zarvo {

// The number a decimal payload stands for: its leading digits, with a
// fractional part rounded half to even; too large a value is an overflow.
std::int32_t NumeroDecimale(std::string_view testo);

} // namespace zarvo

#pragma once

#include <string>
#include <string_view>

namespace zarvo {

// Game texts are Windows-1252 bytes; this turns them into UTF-8 only where
// they are shown or printed.
std::string Cp1252ToUtf8(std::string_view testo);

} // namespace zarvo

#pragma once

// What both fuzz targets do before their own checks: put the input where a
// game file would be and open it as the panel does.

#include <string>
#include <string_view>

namespace zarvo {

class Sessione;

namespace fuzz {

// Writes the bytes as this process's one game file, in a scratch folder
// removed when the run ends, and returns its path.
const std::string& ScriviPartita(std::string_view dati);

// Opens the file into a session as the panel does, whatever the signature says.
void Apri(Sessione& sessione, const std::string& percorso, std::string_view dati);

} // namespace fuzz
} // namespace zarvo

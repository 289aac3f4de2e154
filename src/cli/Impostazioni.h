#pragma once

#include <filesystem>
#include <string>

namespace zarvo {

// Where the viewer keeps the user's name: the per-user settings of the
// application "Ombrelio2013" in Qt's native format on Linux, an INI file.
std::filesystem::path PercorsoImpostazioni();

// The user's name on the service (section "Installazione", key "Utente") as
// Windows-1252 bytes, like the names in the game files; empty when unset.
std::string LeggiNomeUtente(const std::filesystem::path& impostazioni);

} // namespace zarvo

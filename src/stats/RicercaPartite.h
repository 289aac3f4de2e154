#pragma once

#include "LetturaPartita.h"

#include <string>
#include <vector>

namespace zarvo {

struct PartiteTrovate
{
    std::vector<std::string> file; // sorted by path
    std::vector<FileNonLetto> assenti;
};

// The game files named by the paths, as EsploraCartelle finds them: a file
// as given, a folder searched through its subfolders (and the folders its
// links lead to) for names ending in ".zrv" in any case. A path that does
// not exist is listed as such.
PartiteTrovate TrovaPartite(const std::vector<std::string>& percorsi);

} // namespace zarvo

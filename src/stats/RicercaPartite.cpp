#include "RicercaPartite.h"

#include "base/Cp1252.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace zarvo {

namespace {

namespace fs = std::filesystem;

bool partitaDaNome(const fs::path& percorso)
{
    return UgualiSenzaMaiuscole(percorso.extension().string(), ".zrv");
}

// A folder that cannot be read, in part or whole, is skipped: one locked
// subfolder must not hide the rest of a player's history.
void cercaNellaCartella(const fs::path& cartella, std::vector<std::string>& trovati)
{
    std::error_code errore;
    fs::recursive_directory_iterator voce(cartella, fs::directory_options::skip_permission_denied, errore);
    for (; !errore && voce != fs::recursive_directory_iterator(); voce.increment(errore)) {
        std::error_code tipo;
        if (voce->is_regular_file(tipo) && partitaDaNome(voce->path()))
            trovati.push_back(voce->path().string());
    }
}

} // namespace

PartiteTrovate TrovaPartite(const std::vector<std::string>& percorsi)
{
    PartiteTrovate trovate;
    for (const std::string& percorso : percorsi) {
        std::error_code errore;
        if (fs::is_directory(percorso, errore))
            cercaNellaCartella(percorso, trovate.file);
        else if (fs::exists(percorso, errore))
            trovate.file.push_back(percorso);
        else
            trovate.assenti.push_back({percorso, std::string(testoFileInesistente)});
    }
    std::sort(trovate.file.begin(), trovate.file.end());
    trovate.file.erase(std::unique(trovate.file.begin(), trovate.file.end()), trovate.file.end());
    return trovate;
}

} // namespace zarvo

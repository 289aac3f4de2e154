#include "RicercaPartite.h"

#include "log/CartellePartite.h"

namespace zarvo {

PartiteTrovate TrovaPartite(const std::vector<std::string>& percorsi)
{
    // A folder that cannot be read, in part or whole, is skipped: one locked
    // subfolder must not hide the rest of a player's history.
    CartelleEsplorate esplorate = EsploraCartelle(percorsi);
    PartiteTrovate trovate;
    for (FileTrovato& file : esplorate.partite)
        trovate.file.push_back(std::move(file.percorso));
    for (std::string& assente : esplorate.assenti)
        trovate.assenti.push_back({std::move(assente), std::string(testoFileInesistente)});
    return trovate;
}

} // namespace zarvo

#include "CartellePartite.h"

#include "base/Cp1252.h"

#include <algorithm>
#include <dirent.h>
#include <set>
#include <sys/stat.h>
#include <utility>

namespace zarvo {

namespace {

std::int64_t modificato(const struct stat& informazioni)
{
    return static_cast<std::int64_t>(informazioni.st_mtim.tv_sec) * 1'000'000'000
        + informazioni.st_mtim.tv_nsec;
}

FileTrovato trovato(std::string percorso, const struct stat& informazioni)
{
    return {std::move(percorso), informazioni.st_size, modificato(informazioni)};
}

// Walks by hand rather than with a directory iterator: an unreadable
// subfolder is noted and skipped instead of ending the walk, and a folder
// is known by its device and inode, however it was reached.
class Esploratore
{
public:
    CartelleEsplorate esito;

    void radice(const std::string& percorso)
    {
        struct stat informazioni
        {
        };
        if (::stat(percorso.c_str(), &informazioni) != 0)
            esito.assenti.push_back(percorso);
        else if (!S_ISDIR(informazioni.st_mode))
            esito.partite.push_back(trovato(percorso, informazioni));
        else if (nuova(informazioni))
            cartella(percorso);
    }

private:
    bool nuova(const struct stat& informazioni)
    {
        return m_visitate.insert({informazioni.st_dev, informazioni.st_ino}).second;
    }

    // Depth first, each folder's names in byte order: the path a folder
    // reached twice is counted under does not depend on the file system's order.
    void cartella(const std::string& radice)
    {
        std::vector<std::string> daVisitare {radice};
        std::vector<std::pair<std::string, unsigned char>> voci;
        std::vector<std::string> sottocartelle;
        while (!daVisitare.empty()) {
            const std::string corrente = std::move(daVisitare.back());
            daVisitare.pop_back();
            DIR* elenco = ::opendir(corrente.c_str());
            if (!elenco) {
                esito.illeggibili.push_back(corrente);
                continue;
            }
            esito.cartelle.push_back(corrente);
            voci.clear();
            while (const dirent* voce = ::readdir(elenco)) {
                const std::string_view nome = voce->d_name;
                // A name that is surely neither a folder nor a game is not even looked at.
                if (nome == "." || nome == ".." || (voce->d_type == DT_REG && !NomeDiPartita(nome)))
                    continue;
                voci.emplace_back(nome, voce->d_type);
            }
            ::closedir(elenco);
            std::sort(voci.begin(), voci.end());
            const std::string prefisso = corrente.ends_with('/') ? corrente : corrente + '/';
            sottocartelle.clear();
            for (const auto& [nome, tipo] : voci) {
                std::string percorso = prefisso + nome;
                struct stat informazioni
                {
                };
                // A file that vanished since the listing, or a dangling link, is no game.
                if (::stat(percorso.c_str(), &informazioni) != 0)
                    continue;
                if (S_ISDIR(informazioni.st_mode)) {
                    if (nuova(informazioni))
                        sottocartelle.push_back(std::move(percorso));
                } else if (S_ISREG(informazioni.st_mode) && NomeDiPartita(nome)) {
                    esito.partite.push_back(trovato(std::move(percorso), informazioni));
                }
            }
            daVisitare.insert(daVisitare.end(), sottocartelle.rbegin(), sottocartelle.rend());
        }
    }

    std::set<std::pair<dev_t, ino_t>> m_visitate;
};

} // namespace

bool NomeDiPartita(std::string_view nome)
{
    return nome.size() >= 4 && UgualiSenzaMaiuscole(nome.substr(nome.size() - 4), ".zrv");
}

CartelleEsplorate EsploraCartelle(std::vector<std::string> percorsi)
{
    std::sort(percorsi.begin(), percorsi.end());
    percorsi.erase(std::unique(percorsi.begin(), percorsi.end()), percorsi.end());
    Esploratore esploratore;
    for (const std::string& percorso : percorsi)
        esploratore.radice(percorso);
    std::vector<FileTrovato>& partite = esploratore.esito.partite;
    std::sort(partite.begin(), partite.end(),
        [](const FileTrovato& a, const FileTrovato& b) { return a.percorso < b.percorso; });
    partite.erase(std::unique(partite.begin(), partite.end(),
                      [](const FileTrovato& a, const FileTrovato& b) { return a.percorso == b.percorso; }),
        partite.end());
    return std::move(esploratore.esito);
}

} // namespace zarvo

#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zarvo {

// A game file by its name: one ending in ".zrv", in any case.
bool NomeDiPartita(std::string_view nome);

// One game file found, with what its directory entry says of it.
struct FileTrovato
{
    std::string percorso;
    std::int64_t dimensione = 0;
    std::int64_t modificato = 0; // nanoseconds since the epoch
};

// What a walk of the player's folders found.
struct CartelleEsplorate
{
    // The game files, sorted by path, each path once.
    std::vector<FileTrovato> partite;
    // Every folder walked, the folders given among them, by the path it was
    // reached by: what a watcher of the files must watch.
    std::vector<std::string> cartelle;
    // The folders that could not be listed, and the paths given that do not exist.
    std::vector<std::string> illeggibili;
    std::vector<std::string> assenti;
};

// The one walk of the player's folders, for the statistics, the library and
// its watcher alike. A folder given is searched through its subfolders for
// game files (NomeDiPartita, links to files followed); any other path given
// is taken as a file, whatever its name. Links to folders are followed, and
// each folder is entered once, however many links lead to it: a link back
// up is no loop, and a folder reached twice counts its games once, under
// the path first met walking every folder's names in order. A folder that
// cannot be listed is noted and skipped, and the walk goes on.
CartelleEsplorate EsploraCartelle(std::vector<std::string> percorsi);

} // namespace zarvo

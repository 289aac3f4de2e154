#pragma once

#include "Deposito.h"
#include "stats/Raccolta.h"

#include <atomic>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zarvo {

inline constexpr std::string_view testoCartellaIlleggibile = "La cartella non pu\xF2 essere letta.";

struct EsitoScansione
{
    int aggiunte = 0;
    int aggiornate = 0;
    int rimosse = 0;
    // Every file under the paths that is no game and every folder that
    // could not be read, once each, by path.
    std::vector<FileNonLetto> nonLetti;
    bool annullata = false;
};

// A content hash of the file's bytes; the same bytes give the same number
// on every machine and in every version, as the database keeps it.
std::uint64_t ImprontaFile(const std::string& percorso);

// Brings the library up to date with the files under the paths, as
// EsploraCartelle finds them: folders are searched through their subfolders
// (followed links included, each folder once) for names ending in ".zrv" in
// any case, a file path is taken as it is. A file is read again only when it is new or its size or time
// changed; when both are as stored but the time is within two seconds of when it was read, a change in that
// same second could hide behind them, so its content hash decides. Files that vanished are dropped, except
// under a folder that could not be read. Game files are only ever read.
//
// The files are replayed on every core; every perLotto files read are one
// transaction, so a scan stopped half-way keeps what it did and the next
// scan goes on from there. Setting annulla stops after the files started.
EsitoScansione Scansiona(Deposito& deposito, const std::vector<std::string>& percorsi,
    const Avanzamento& avanzamento = {}, const std::atomic<bool>* annulla = nullptr,
    std::size_t perLotto = 1000);

// The path as the library keeps it: absolute, without "." or "..".
std::string PercorsoArchiviato(const std::string& percorso);

} // namespace zarvo

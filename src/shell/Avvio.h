#pragma once

#include "base/Descrittore.h"

#include <QString>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace zarvo {

// Holds the lock that marks this copy of the program as running. The lock is
// an flock() on a file, so the kernel drops it when a copy dies, even after a
// crash, and no stale file can keep the program from starting.
class BloccoIstanza
{
public:
    explicit BloccoIstanza(const QString& percorso);

    // False when another copy holds the lock.
    bool acquisito() const { return m_acquisito; }

private:
    Descrittore m_file;
    bool m_acquisito = false;
};

// The lock file in $XDG_RUNTIME_DIR, or in /tmp/zarvo-UID when there is none.
QString PercorsoBlocco();

// The executable names of the running processes: for each one its kernel name
// and the file name of its first argument, after the last '/' or '\' (a
// program run by Wine shows its Windows path there). Empty when /proc cannot
// be read; a process whose files cannot be read is left out. The folder can
// be another, laid out as /proc, for a test.
std::vector<std::string> ElencoProcessi(const std::filesystem::path& proc = "/proc");

// True when a name in the list matches the wanted executable name on their
// first 15 characters, ignoring letter case.
bool ProcessoAttivo(std::string_view nome, const std::vector<std::string>& processi);

// The user's name on the game service as Windows-1252 bytes, from the
// settings of "Ombrelio2013", section "Installazione", key "Utente"; empty
// when unset.
std::string LeggiNomeUtenteImpostazioni();

// "Le mie partite" where the core finds it (CartellaLeMiePartite); empty when there is none.
QString LeMiePartite();
// Where the user's games are looked for first: "Le mie partite", or the home folder when there is none.
QString CartellaPartite();

inline constexpr std::string_view clientDiGioco = "Ludrenta.exe";

// Why the program must not start, as the message box says it; empty when it may.
QString RifiutoAvvio(const BloccoIstanza& blocco, const std::vector<std::string>& processi);

} // namespace zarvo

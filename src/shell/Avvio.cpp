/*
 * Supports the start-up checks: a single-instance lock, a scan of /proc for running executable
 * names, and the folders where games are looked for. RifiutoAvvio joins the first two: the lock
 * must have been taken by a BloccoIstanza, normally built on PercorsoBlocco, and the process list,
 * normally from ElencoProcessi, must not hold the game client's name.
 */
#include "Avvio.h"

#include "base/Impostazioni.h"
#include "base/RuntimeError.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <algorithm>
#include <array>
#include <cctype>
#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
#include <unistd.h>

namespace zarvo {

namespace {

// 15 is the length the Linux kernel keeps of a process name in comm, so longer names are compared
// only that far.
constexpr std::size_t caratteriConfrontati = 15;

// With no separator the whole name is returned.
std::string_view dopoUltimoSeparatore(std::string_view nome)
{
    const auto separatore = nome.find_last_of("/\\");
    return separatore == std::string_view::npos ? nome : nome.substr(separatore + 1);
}

// What a file of /proc holds, or nothing when it cannot be read: a process
// may end between the listing and the reading, and its files then fail.
std::string leggiFile(const std::filesystem::path& percorso)
{
    try {
        const Descrittore file(percorso.string(), O_RDONLY);
        std::string testo;
        std::array<char, 4096> blocco;
        // Read in 4096-byte blocks until a read returns 0 bytes.
        while (const std::size_t letti = file.leggi(blocco))
            testo.append(blocco.data(), letti);
        return testo;
    } catch (const RuntimeError&) {
        return {};
    }
}

bool ugualiIgnorandoMaiuscole(std::string_view a, std::string_view b)
{
    // std::ranges::equal also needs equal lengths, so a mere prefix does not match; each byte goes
    // through unsigned char so tolower never gets a negative value.
    return std::ranges::equal(
        a, b, [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

} // namespace

BloccoIstanza::BloccoIstanza(const QString& percorso)
{
    const QByteArray nome = QFile::encodeName(percorso);
    // Created if missing with mode 0600, and closed on exec so programs started from here do not
    // inherit the lock.
    m_file = Descrittore(::open(nome.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600));
    // A lock file that cannot be made does not keep the user from the program.
    m_acquisito = !m_file.aperto() || ::flock(m_file.fd(), LOCK_EX | LOCK_NB) == 0;
}

QString LeMiePartite()
{
    // Paths cross between Qt and the core as bytes in the file-name encoding, both ways.
    return QFile::decodeName(
        CartellaLeMiePartite(QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString(),
            QFile::encodeName(QDir::homePath()).toStdString())
            .c_str());
}

QString CartellaPartite()
{
    const QString mie = LeMiePartite();
    return mie.isEmpty() ? QDir::homePath() : mie;
}

QString PercorsoBlocco()
{
    QString cartella = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (cartella.isEmpty() || !QDir(cartella).exists()) {
        // Without a usable runtime folder, a folder per user under /tmp, readable, writable and
        // enterable by its owner only.
        cartella = QStringLiteral("/tmp/zarvo-%1").arg(::getuid());
        QDir().mkpath(cartella);
        QFile::setPermissions(
            cartella, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    return cartella + QStringLiteral("/zarvo.lock");
}

std::vector<std::string> ElencoProcessi(const std::filesystem::path& proc)
{
    std::vector<std::string> nomi;
    std::error_code errore;
    // Stepped with the error code too: an entry that goes while it is listed ends the list, not the program.
    for (std::filesystem::directory_iterator voce(proc, errore), fine; !errore && voce != fine;
         voce.increment(errore)) {
        const std::string pid = voce->path().filename().string();
        // Only entries named wholly by digits are processes; the rest of /proc is skipped.
        if (pid.empty() || !std::ranges::all_of(pid, [](unsigned char c) { return std::isdigit(c); }))
            continue;
        std::string comm = leggiFile(voce->path() / "comm");
        // comm ends with a newline, dropped here.
        if (!comm.empty() && comm.back() == '\n')
            comm.pop_back();
        if (!comm.empty())
            nomi.push_back(std::move(comm));
        const std::string riga = leggiFile(voce->path() / "cmdline");
        // cmdline separates arguments with NUL bytes: building the view from c_str keeps only the
        // first, the program's path.
        const std::string_view primo(riga.c_str());
        if (!primo.empty())
            nomi.emplace_back(dopoUltimoSeparatore(primo));
    }
    return nomi;
}

bool ProcessoAttivo(std::string_view nome, const std::vector<std::string>& processi)
{
    const std::string_view cercato = nome.substr(0, std::min(nome.size(), caratteriConfrontati));
    return std::ranges::any_of(processi, [&](const std::string& processo) {
        // Each listed name is cut at its last separator and to 15 characters too, so a full path
        // or a long name matches just as the wanted name is cut.
        std::string_view eseguibile = dopoUltimoSeparatore(std::string_view(processo.c_str()));
        eseguibile = eseguibile.substr(0, std::min(eseguibile.size(), caratteriConfrontati));
        return ugualiIgnorandoMaiuscole(eseguibile, cercato);
    });
}

std::string LeggiNomeUtenteImpostazioni()
{
    return NomeUtente();
}

QString RifiutoAvvio(const BloccoIstanza& blocco, const std::vector<std::string>& processi)
{
    // The lock is checked first, so a second copy is reported as such even while a game is
    // running.
    if (!blocco.acquisito())
        return QCoreApplication::translate("Avvio", "Applicazione già in esecuzione");
    if (ProcessoAttivo(clientDiGioco, processi))
        return QCoreApplication::translate(
            "Avvio", "Zarvo non può essere eseguito mentre è in corso una partita.");
    return {};
}

} // namespace zarvo

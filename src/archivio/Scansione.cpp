/*
 * Brings the stored list of game files up to date with what is on disk. It explores the roots and
 * matches each file found against the deposito's known files. Changed or doubtful files are then
 * examined in parallel batches, and each batch is registered on a background thread while the next
 * one is read. Once the loop ends, the known files that were not found again are removed, but only
 * if the scan was not cancelled.
 */
#include "Scansione.h"

#include "base/Cp1252.h"
#include "log/CartellePartite.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <future>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace zarvo {

namespace {

namespace fs = std::filesystem;

constexpr std::int64_t nanosecondi = 1'000'000'000;
// Coarser than any file system's clock: FAT keeps times to two seconds.
constexpr std::int64_t margineOrologio = 2 * nanosecondi;

// Wall-clock nanoseconds since the epoch, stamped as the read time of every file in the scan.
std::int64_t adesso()
{
    timespec ora {};
    clock_gettime(CLOCK_REALTIME, &ora);
    return static_cast<std::int64_t>(ora.tv_sec) * nanosecondi + ora.tv_nsec;
}

// The character after the prefix must be '/', so "/a/bc" is not under "/a/b" but "/a/b/c" is. That
// index exists because a path that starts with the folder and differs from it is longer.
bool sotto(std::string_view percorso, std::string_view cartella)
{
    return percorso == cartella
        || (percorso.starts_with(cartella) && (cartella.ends_with('/') || percorso[cartella.size()] == '/'));
}

// One file to look at again: read it, or only hash it when its size and
// time matched but were too recent to trust.
struct DaLeggere
{
    FileTrovato trovato;
    // The path was already among the deposito's known files.
    bool noto = false;
    // Size and time matched the stored ones, so comparing the hash is enough.
    bool soloImpronta = false;
    std::uint64_t improntaNota = 0;
    // The stored error, reported again if the hash confirms the file is unchanged.
    std::optional<std::string> erroreNoto;
};

enum class Risultato
{
    Letto,
    Confermato,
    Sparito,
};

struct Esito
{
    Risultato risultato = Risultato::Letto;
    FileLetto letto;
};

// The hash is always computed because the new record stores it. A matching hash skips the read
// entirely. After a failed read, stat tells a vanished file (ENOENT) from one that is there but is
// no game; any other stat failure keeps the read error.
Esito esamina(const DaLeggere& file, std::int64_t ora)
{
    Esito esito;
    esito.letto.percorso = file.trovato.percorso;
    // The read time is the scan's start, so a file modified during the scan has a later time and
    // is re-read next scan.
    esito.letto.noto = {file.trovato.dimensione, file.trovato.modificato, 0, ora, {}};
    esito.letto.noto.impronta = ImprontaFile(file.trovato.percorso);
    if (file.soloImpronta && esito.letto.noto.impronta == file.improntaNota) {
        esito.risultato = Risultato::Confermato;
        return esito;
    }
    auto partita = LeggiPartita(file.trovato.percorso);
    if (auto* riassunto = std::get_if<RiassuntoPartita>(&partita)) {
        esito.letto.partita = std::move(*riassunto);
        return esito;
    }
    struct stat info
    {
    };
    if (::stat(file.trovato.percorso.c_str(), &info) != 0 && errno == ENOENT) {
        esito.risultato = Risultato::Sparito;
        return esito;
    }
    esito.letto.errore = std::move(std::get<FileNonLetto>(partita).errore);
    return esito;
}

} // namespace

std::uint64_t ImprontaFile(const std::string& percorso)
{
    std::string byte;
    // A file that cannot be opened hashes to 0.
    const int file = ::open(percorso.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0)
        return 0;
    char blocco[1 << 16];
    for (;;) {
        const ssize_t letti = ::read(file, blocco, sizeof blocco);
        // A read interrupted by a signal is retried; any other error ends the read with the bytes
        // so far.
        if (letti < 0 && errno == EINTR)
            continue;
        if (letti <= 0)
            break;
        byte.append(blocco, static_cast<std::size_t>(letti));
    }
    ::close(file);

    // Eight bytes at a time, read as a little-endian word whatever the
    // machine, through a multiply and a shift, then the rest and the length:
    // not cryptographic, only to notice a changed file.
    constexpr std::uint64_t moltiplicatore = 0x9E3779B97F4A7C15ull;
    std::uint64_t impronta = 0x243F6A8885A308D3ull;
    // Byte da+i lands in bits 8i up to 8i+7, so bytes 01 02 give 0x0201 on any machine.
    const auto parola = [&](std::size_t da, std::size_t quanti) {
        std::uint64_t valore = 0;
        for (std::size_t i = 0; i < quanti; ++i)
            valore |= static_cast<std::uint64_t>(static_cast<unsigned char>(byte[da + i])) << (8 * i);
        return valore;
    };
    std::size_t i = 0;
    for (; i + 8 <= byte.size(); i += 8) {
        impronta = (impronta ^ parola(i, 8)) * moltiplicatore;
        impronta ^= impronta >> 29;
    }
    // The tail of 0 to 7 bytes and the length are folded in last. A 10-byte file is one full word,
    // then a 2-byte tail, then 10.
    impronta = (impronta ^ parola(i, byte.size() - i) ^ byte.size()) * moltiplicatore;
    return impronta ^ impronta >> 32;
}

std::string PercorsoArchiviato(const std::string& percorso)
{
    std::error_code errore;
    std::string assoluto = fs::absolute(percorso, errore).lexically_normal().string();
    // When absolute() fails it yields an empty path, and the input is kept as given.
    if (assoluto.empty())
        return percorso;
    // Trailing slashes go so that "/a/b/" and "/a/b" match as one path, but "/" stays as it is.
    while (assoluto.size() > 1 && assoluto.ends_with('/'))
        assoluto.pop_back();
    return assoluto;
}

EsitoScansione Scansiona(Deposito& deposito, const std::vector<std::string>& percorsi,
    const Avanzamento& avanzamento, const std::atomic<bool>* annulla, std::size_t perLotto)
{
    // A batch size of zero would never advance the loop.
    perLotto = std::max<std::size_t>(perLotto, 1);
    const std::int64_t ora = adesso();
    std::vector<std::string> radici;
    for (const std::string& percorso : percorsi)
        radici.push_back(PercorsoArchiviato(percorso));
    std::sort(radici.begin(), radici.end());
    // Duplicate roots are explored once.
    radici.erase(std::unique(radici.begin(), radici.end()), radici.end());

    CartelleEsplorate esplorate = EsploraCartelle(radici);
    std::vector<FileTrovato>& trovati = esplorate.partite;
    EsitoScansione esito;
    for (const std::string& assente : esplorate.assenti)
        esito.nonLetti.push_back({assente, std::string(testoFileInesistente)});
    for (const std::string& cartella : esplorate.illeggibili)
        esito.nonLetti.push_back({cartella, std::string(testoCartellaIlleggibile)});
    // What is under a folder that could not be looked at may still be there.
    std::vector<std::string> illeggibili = std::move(esplorate.illeggibili);
    // Absent roots hide their known files too, so games under a missing path are not dropped.
    illeggibili.insert(illeggibili.end(), esplorate.assenti.begin(), esplorate.assenti.end());
    // Every known file found is erased, so what remains at the end was not found.
    std::map<std::string, FileNoto> noti = deposito.fileNoti();
    std::vector<DaLeggere> daLeggere;
    for (FileTrovato& trovato : trovati) {
        const auto noto = noti.find(trovato.percorso);
        if (noto == noti.end()) {
            daLeggere.push_back({std::move(trovato), false, false, 0, {}});
            continue;
        }
        const FileNoto& prima = noto->second;
        const bool uguale = prima.dimensione == trovato.dimensione && prima.modificato == trovato.modificato;
        // If a file was modified at 100 s and read at 101 s, then 100+2 > 101, so it is hashed
        // despite equal size and time. If it was read at 103 s, it is skipped.
        const bool recente = trovato.modificato + margineOrologio > prima.letto;
        if (!uguale || recente)
            daLeggere.push_back({std::move(trovato), true, uguale, prima.impronta, prima.errore});
        else if (prima.errore)
            esito.nonLetti.push_back({noto->first, *prima.errore});
        noti.erase(noto);
    }

    // What is left of the known files under the paths was not found again.
    Lotto rimossi;
    for (const auto& [percorso, noto] : noti) {
        const bool cercato = std::any_of(
            radici.begin(), radici.end(), [&](const std::string& radice) { return sotto(percorso, radice); });
        const bool nascosto = std::any_of(illeggibili.begin(), illeggibili.end(),
            [&](const std::string& cartella) { return sotto(percorso, cartella); });
        // Known files outside every root belong to other paths and are kept.
        if (cercato && !nascosto)
            rimossi.rimossi.push_back(percorso);
    }

    // Each batch is written while the next one is read: the writing is the
    // only part that runs on one thread.
    std::future<void> scrittura;
    // Waiting on the previous write keeps one registra at a time, commits batches in order and
    // rethrows a write's exception here.
    const auto scrivi = [&](Lotto lotto) {
        if (scrittura.valid())
            scrittura.get();
        scrittura = std::async(
            std::launch::async, [&deposito, lotto = std::move(lotto)] { deposito.registra(lotto); });
    };
    for (std::size_t inizio = 0; inizio < daLeggere.size() && !esito.annullata; inizio += perLotto) {
        const std::size_t quanti = std::min(perLotto, daLeggere.size() - inizio);
        std::vector<std::optional<Esito>> esiti(quanti);
        // This maps the batch's count to the whole scan: 250 done in the second batch of 1000
        // reports 1250.
        const Avanzamento parziale = avanzamento ? Avanzamento([&](std::size_t fatti, std::size_t) {
            avanzamento(inizio + fatti, daLeggere.size());
        })
                                                 : Avanzamento();
        const std::size_t fatti = InParallelo(
            quanti, [&](std::size_t i) { esiti[i] = esamina(daLeggere[inizio + i], ora); }, parziale,
            annulla);
        // Fewer done than asked means annulla was set. The slots never run stay empty and are
        // skipped below.
        esito.annullata = fatti < quanti;

        Lotto lotto;
        for (std::size_t i = 0; i < quanti; ++i) {
            if (!esiti[i])
                continue;
            Esito& uno = *esiti[i];
            const bool noto = daLeggere[inizio + i].noto;
            switch (uno.risultato) {
            case Risultato::Confermato:
                lotto.confermati.emplace_back(uno.letto.percorso, ora);
                if (const auto& errore = daLeggere[inizio + i].erroreNoto)
                    esito.nonLetti.push_back({uno.letto.percorso, *errore});
                break;
            case Risultato::Sparito:
                // A new file that vanished has nothing stored to remove.
                if (noto) {
                    lotto.rimossi.push_back(uno.letto.percorso);
                    ++esito.rimosse;
                }
                break;
            case Risultato::Letto:
                if (!uno.letto.partita)
                    esito.nonLetti.push_back({uno.letto.percorso, uno.letto.errore});
                else if (noto)
                    ++esito.aggiornate;
                else
                    ++esito.aggiunte;
                // Failed reads are stored too, with their error, so an unchanged file is not read
                // again.
                lotto.letti.push_back(std::move(uno.letto));
                break;
            }
        }
        scrivi(std::move(lotto));
    }
    if (scrittura.valid())
        scrittura.get();
    // A caller with nothing to read still gets one progress report.
    if (avanzamento && daLeggere.empty())
        avanzamento(0, 0);
    // A cancelled scan did not check every file, so it removes nothing.
    if (!esito.annullata) {
        esito.rimosse += static_cast<int>(rimossi.rimossi.size());
        deposito.registra(rimossi);
    }
    // Paths come from several sources; a stable sort keeps the order of entries with the same
    // path.
    std::stable_sort(esito.nonLetti.begin(), esito.nonLetti.end(),
        [](const FileNonLetto& a, const FileNonLetto& b) { return a.file < b.file; });
    return esito;
}

} // namespace zarvo

/*
 * Spreads independent jobs over a pool of threads and gathers replayed games with it. InParallelo
 * hands out indexes from a shared atomic counter, so each thread pulls the next unclaimed one,
 * while the calling thread waits on a condition variable and reports progress every 100 ms.
 * LeggiPartite lists the game files, replays each into a slot of its own, then keeps the games in
 * path order and sorts the unread files by name.
 */
#include "Raccolta.h"

#include "RicercaPartite.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

namespace zarvo {

std::size_t InParallelo(std::size_t quanti, const std::function<void(std::size_t indice)>& lavoro,
    const Avanzamento& avanzamento, const std::atomic<bool>* annulla)
{
    std::atomic<std::size_t> prossimo = 0;
    std::atomic<std::size_t> fatti = 0;
    std::mutex mutex;
    std::condition_variable fine;
    std::size_t finiti = 0;
    const auto lavora = [&] {
        // The cancel flag is read before each index is claimed, so a cancel lets running jobs
        // finish but starts no new one; prossimo may pass quanti, which only ends the loop.
        for (std::size_t indice; !(annulla && annulla->load()) && (indice = prossimo++) < quanti;) {
            lavoro(indice);
            ++fatti;
        }
        // Counting itself finished under the mutex before notifying keeps the waiter's predicate
        // from missing the last thread.
        const std::lock_guard blocco(mutex);
        ++finiti;
        fine.notify_one();
    };

    // One thread per core, but no more threads than jobs and at least one: 8 cores and 3 files
    // give 3 threads; 0 files still give 1, which finds nothing to do.
    const std::size_t lettori
        = std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, std::max<std::size_t>(quanti, 1));
    {
        std::vector<std::jthread> fili;
        for (std::size_t i = 0; i < lettori; ++i)
            fili.emplace_back(lavora);
        std::unique_lock blocco(mutex);
        // On each 100 ms timeout with threads still running, progress is reported with the lock
        // released, so a slow callback never blocks a finishing thread.
        while (!fine.wait_for(blocco, std::chrono::milliseconds(100), [&] { return finiti == lettori; })) {
            if (avanzamento) {
                blocco.unlock();
                avanzamento(fatti.load(), quanti);
                blocco.lock();
            }
        }
    }
    // The threads are joined by now, so this last report carries the final count.
    if (avanzamento)
        avanzamento(fatti.load(), quanti);
    return fatti.load();
}

Raccolta LeggiPartite(const std::vector<std::string>& percorsi, const Avanzamento& avanzamento,
    const std::atomic<bool>* annulla)
{
    PartiteTrovate trovate = TrovaPartite(percorsi);
    const std::vector<std::string>& file = trovate.file;

    // Each result goes to its file's own slot, so the order of the paths
    // survives whatever order the threads finish in.
    std::vector<std::optional<std::variant<RiassuntoPartita, FileNonLetto>>> esiti(file.size());
    const std::size_t fatti = InParallelo(
        file.size(), [&](std::size_t indice) { esiti[indice] = LeggiPartita(file[indice]); }, avanzamento,
        annulla);

    Raccolta raccolta;
    raccolta.nonLetti = std::move(trovate.assenti);
    // Fewer done than files only happens after a cancel; the slots never reached stay empty and
    // are skipped below.
    raccolta.annullata = fatti < file.size();
    for (auto& esito : esiti) {
        if (!esito)
            continue;
        if (auto* partita = std::get_if<RiassuntoPartita>(&*esito))
            raccolta.partite.push_back(std::move(*partita));
        else
            raccolta.nonLetti.push_back(std::move(std::get<FileNonLetto>(*esito)));
    }
    OrdinaNonLetti(raccolta.nonLetti);
    return raccolta;
}

} // namespace zarvo

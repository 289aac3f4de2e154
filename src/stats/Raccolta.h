#pragma once

#include "LetturaPartita.h"

#include <atomic>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace zarvo {

// Every game of a player's history, in the order of their paths.
struct Raccolta
{
    std::vector<RiassuntoPartita> partite;
    std::vector<FileNonLetto> nonLetti;
    bool annullata = false;
};

// Told how many files are done out of how many, on the caller's thread,
// about ten times a second and once at the end.
using Avanzamento = std::function<void(std::size_t fatti, std::size_t totale)>;

// Runs lavoro(0) .. lavoro(quanti - 1) on every core, each thread taking the
// next index until none is left, and tells avanzamento how many are done.
// Setting annulla stops the run after the indexes already started; returns
// how many were done.
std::size_t InParallelo(std::size_t quanti, const std::function<void(std::size_t indice)>& lavoro,
    const Avanzamento& avanzamento = {}, const std::atomic<bool>* annulla = nullptr);

// Finds the games under the paths and replays them on every core; the games
// are independent, so each thread takes the next file until none is left.
// Setting annulla stops the run after the files already started.
Raccolta LeggiPartite(const std::vector<std::string>& percorsi, const Avanzamento& avanzamento = {},
    const std::atomic<bool>* annulla = nullptr);

} // namespace zarvo

/*
 * Parses the command line into Impostazioni and the output paths, maps the option strings to
 * enums, then builds a ScrittoreZrv, hands it to a Partita, opens the truth file if one was asked
 * for, plays the match and closes the writer. Help ends with 0 and bad options with 2. A
 * std::logic_error from the game ends with 3 and any other exception with 1, and both delete the
 * game file.
 */
#include "Partita.h"
#include "ScrittoreZrv.h"

#include <CLI/CLI.hpp>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <iostream>
#include <stdexcept>

namespace {

using namespace zarvo::sim;

// Process exit codes: done, failed write or other runtime error, bad usage, and a broken game
// rule.
constexpr int esitoFatto = 0;
constexpr int esitoScrittura = 1;
constexpr int esitoUso = 2;
constexpr int esitoErroreInterno = 3;
constexpr int maniMassime = 100000;

} // namespace

int main(int argc, char** argv)
{
    CLI::App app {"Plays simulated matches of Burraco and writes them as .zrv game files.", "zarvo-sim"};
    Impostazioni impostazioni;
    std::string uscita;
    std::string verita;

    app.add_option("--players", impostazioni.numeroGiocatori, "Number of players")
        ->required()
        ->check(CLI::IsMember({2, 4}));
    app.add_option("--hands", impostazioni.numeroMani, "Number of hands of the match (its Durata)")
        ->required()
        ->check(CLI::Range(1, maniMassime));
    app.add_option("--seed", impostazioni.seme, "Seed of the game; the same seed gives the same file")
        ->check(CLI::Validator(
            [](std::string& testo) {
                std::uint64_t valore = 0;
                // The seed is accepted only if the whole text parses as a uint64: "12a" stops
                // early so fine misses the end, while "-1" and values above 2^64-1 set an error.
                const auto [fine, errore]
                    = std::from_chars(testo.data(), testo.data() + testo.size(), valore);
                // CLI11 treats an empty string as valid and any other string as the error message.
                return errore == std::errc() && fine == testo.data() + testo.size()
                    ? std::string()
                    : "not a whole number from 0 to 18446744073709551615: " + testo;
            },
            "UINT64"))
        ->capture_default_str();
    app.add_option("-o,--output", uscita, "Game file to write")->required();
    app.add_option("--truth", verita, "Also write the simulator's record of every hand as JSON");
    std::string stile = "normal";
    app.add_option("--style", stile, "How eagerly players take the discard pile: normal or pickup")
        ->check(CLI::IsMember({"normal", "pickup"}))
        ->capture_default_str();
    std::string disposizione = "auto";
    app.add_option("--seating", disposizione,
           "4 players: whether the dealer move mirrors the seating: auto (chosen by the seed), plain or "
           "mirror")
        ->check(CLI::IsMember({"auto", "plain", "mirror"}))
        ->capture_default_str();
    std::string segni = "latin1";
    app.add_option("--marks", segni, "Bytes around every message: latin1 (AB, BB) or utf8 (C2 AB, C2 BB)")
        ->check(CLI::IsMember({"latin1", "utf8"}))
        ->capture_default_str();

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // app.exit returns 0 for help requests and non-zero for real parse errors.
        const int esito = app.exit(e);
        return esito == 0 ? esitoFatto : esitoUso;
    }

    // The IsMember checks already limit the strings, so each else branch stands for the one
    // remaining value, as "auto" does for Casuale.
    impostazioni.stile = stile == "pickup" ? Stile::Raccoglitore : Stile::Normale;
    impostazioni.disposizione = disposizione == "plain" ? Disposizione::Normale
        : disposizione == "mirror"                      ? Disposizione::Speculare
                                                        : Disposizione::Casuale;

    try {
        ScrittoreZrv scrittore(
            uscita, segni == "utf8" ? ScrittoreZrv::Segni::Utf8 : ScrittoreZrv::Segni::Latin1);
        Partita partita(impostazioni, scrittore);
        if (!verita.empty())
            partita.apriVerita(verita);
        partita.gioca();
        scrittore.chiudi();
    } catch (const std::logic_error& e) {
        std::cerr << "zarvo-sim: internal error, the game broke a rule: " << e.what() << '\n';
        // Only the game file is removed; a truth file already written stays.
        std::remove(uscita.c_str());
        return esitoErroreInterno;
    } catch (const std::exception& e) {
        std::cerr << "zarvo-sim: " << e.what() << '\n';
        std::remove(uscita.c_str());
        return esitoScrittura;
    }
    return esitoFatto;
}

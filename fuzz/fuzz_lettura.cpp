// Feeds any bytes to everything that reads a game file: the signature test,
// the analysis pass, both exports, the repair, the replay of every move
// with rotations and sorts mixed in, as a user might click them, and jumps
// to moves chosen by the input, each checked against taking the moves in turn.

#include "base/ErrorReport.h"
#include "engine/AmbienteSenzaFinestre.h"
#include "engine/Sessione.h"
#include "export/Esportazioni.h"
#include "log/Analisi.h"
#include "log/Apertura.h"
#include "log/Partita.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

namespace {

using namespace zarvo;

// One scratch folder per process, in memory where the system offers it,
// removed when the run ends.
class CartellaDiLavoro
{
public:
    CartellaDiLavoro()
        : m_percorso(
            std::filesystem::exists("/dev/shm") ? "/dev/shm/zarvo-fuzz-XXXXXX" : "/tmp/zarvo-fuzz-XXXXXX")
    {
        if (!::mkdtemp(m_percorso.data()))
            std::abort();
    }
    ~CartellaDiLavoro() { std::filesystem::remove_all(m_percorso); }

    const std::string& percorso() const { return m_percorso; }

private:
    std::string m_percorso;
};

void riproduci(Sessione& sessione, const AmbienteSenzaFinestre& esterno, std::size_t scelta)
{
    if (sessione.partita().NumMosse() < 1)
        return;
    // Any seat may be the viewer's: the choice comes from the input.
    const int seat = static_cast<int>(scelta % 4) + 1;
    const std::string utente = sessione.partita().NomiGiocatori(seat);
    Tavolo& tavolo = sessione.tavolo();
    tavolo.Carica(utente);
    for (int passo = 1; !esterno.programmaTerminato() && tavolo.Step() != Tavolo::nessunaMossa; ++passo) {
        if (passo % 37 == 0)
            tavolo.Antiorario();
        if (passo % 23 == 0)
            tavolo.OrdinaPerSeme();
        if (passo % 29 == 0)
            tavolo.OrdinaPerValore();
    }
}

// Opens the file into a session as the panel does, whatever the signature says.
void apri(Sessione& sessione, const std::string& percorso, std::string_view dati)
{
    Partita& partita = sessione.partita();
    partita.NomeFile = percorso;
    CollectingErrorReport report;
    if (ApriPartita(partita, report) == EsitoApertura::Accettato)
        Gioco(partita, report);
    else
        GiocoDaDati(dati, partita, report);
}

// A damaged move must not leave a snapshot that differs from the table the
// moves themselves build: jumps to moves the input picks, after the point
// of view was turned or not, are compared with a session that took every move.
void salta(const std::string& percorso, std::string_view dati)
{
    AmbienteSenzaFinestre esternoAvanti;
    Sessione avanti(esternoAvanti.ambiente());
    apri(avanti, percorso, dati);
    const int ultima = avanti.partita().NumMosse();
    if (ultima < 1)
        return;
    std::seed_seq seme(dati.begin(), dati.end());
    std::mt19937 caso(seme);
    const bool ruota = caso() % 2 == 0;
    std::vector<int> mete(8);
    for (int& meta : mete)
        meta = static_cast<int>(caso() % static_cast<unsigned>(ultima + 1));

    const std::string utente = avanti.partita().NomiGiocatori(static_cast<int>(caso() % 4) + 1);
    avanti.Carica(utente);
    if (ruota)
        avanti.Antiorario();
    std::vector<std::pair<StatoGioco, ModelloTavolo>> attese(static_cast<std::size_t>(ultima) + 1);
    for (int n = 0;; ++n) {
        attese[static_cast<std::size_t>(n)] = {avanti.stato(), avanti.modello()};
        if (n == ultima)
            break;
        avanti.tavolo().Step();
    }

    AmbienteSenzaFinestre esterno;
    Sessione sessione(esterno.ambiente());
    apri(sessione, percorso, dati);
    sessione.Carica(utente);
    if (ruota) {
        // Turned once some moves are on the table: jumps start from the turned load.
        for (int n = 0; n < std::min(ultima, mete.front()); ++n)
            sessione.tavolo().Step();
        sessione.Antiorario();
    }
    for (const int meta : mete) {
        sessione.VaiAMossa(meta);
        const auto& [stato, modello] = attese[static_cast<std::size_t>(meta)];
        if (sessione.MossaCorrente() != meta || !(sessione.stato() == stato)
            || !(sessione.modello() == modello)) {
            std::fprintf(stderr, "jump to move %d differs from the moves taken in turn\n", meta);
            std::abort();
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t dimensione)
{

    static const CartellaDiLavoro cartella;
    const std::string percorso = cartella.percorso() + "/partita.zrv";
    {
        std::ofstream file(percorso, std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(dati), static_cast<std::streamsize>(dimensione));
    }

    const std::string_view testo(reinterpret_cast<const char*>(dati), dimensione);
    AmbienteSenzaFinestre esterno;
    Sessione sessione(esterno.ambiente());
    Partita& partita = sessione.partita();
    apri(sessione, percorso, testo);
    riproduci(sessione, esterno, dimensione);
    salta(percorso, testo);
    CollectingErrorReport report;
    SalvaPartitaInChiaro(partita, report);
    SalvaTalloni(partita, report);
    RiparaPartita(partita, report);
    return 0;
}

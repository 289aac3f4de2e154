#include "Esportazioni.h"

#include "ScritturaSicura.h"
#include "base/Descrittore.h"
#include "base/ErrorReport.h"
#include "log/Apertura.h"
#include "log/Partita.h"

#include <fcntl.h>

namespace zarvo {

namespace {

constexpr int posizioneScriviPartita = 2;
constexpr int posizioneSalvaTalloni = 3;
constexpr int posizioneRipara = 4;
constexpr std::string_view acapo = "\r\n";

// The game file's name with its last four characters, whatever they are, cut off.
std::string senzaEstensione(const std::string& nomeFile)
{
    if (nomeFile.size() < 4)
        throw RuntimeError::argomentoNonValido();
    return nomeFile.substr(0, nomeFile.size() - 4);
}

} // namespace

void SalvaPartitaInChiaro(const Partita& partita, ErrorReport& report)
{
    if (partita.NomeFile.empty())
        return;
    Protetto(report, posizioneScriviPartita, "", [&] {
        ScritturaSicura file(senzaEstensione(partita.NomeFile) + ".txt");
        partita.lstEventi.perOgniTesto([&](std::string_view riga) {
            file.scrivi(riga);
            file.scrivi(acapo);
        });
        file.conferma();
    });
}

void SalvaTalloni(const Partita& partita, ErrorReport& report)
{
    if (partita.NomeFile.empty() || partita.TestoTalloni.empty())
        return;
    Protetto(report, posizioneSalvaTalloni, "", [&] {
        ScritturaSicura file(senzaEstensione(partita.NomeFile) + "_Talloni.txt");
        file.scrivi(partita.TestoTalloni);
        file.scrivi(acapo);
        file.conferma();
    });
}

bool RiparaPartita(const Partita& partita, ErrorReport& report)
{
    if (partita.NomeFile.empty() || !EsisteFile(partita.NomeFile))
        return false;
    return Protetto(report, posizioneRipara, "", [&] {
        Descrittore file(partita.NomeFile, O_WRONLY | O_APPEND);
        file.scriviTutto("\xBB");
        file.chiudi();
    });
}

} // namespace zarvo

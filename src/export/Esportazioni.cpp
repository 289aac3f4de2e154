#include "Esportazioni.h"

#include "ScritturaSicura.h"
#include "base/Descrittore.h"
#include "base/ErrorReport.h"
#include "log/Apertura.h"
#include "log/Partita.h"

#include <array>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>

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

// The bytes the signature test looks at: the whole of a short file, else its
// first byte and its last three.
std::string estremi(const Descrittore& file, off_t lunghezza)
{
    const auto leggi = [&](off_t da, off_t quanti) {
        std::string byte(static_cast<std::size_t>(quanti), '\0');
        if (file.leggiA(byte, da) != byte.size())
            throw RuntimeError::numeroRecordNonValido();
        return byte;
    };
    if (lunghezza <= 4)
        return leggi(0, lunghezza);
    return leggi(0, 1) + leggi(lunghezza - 3, 3);
}

bool firmaValida(std::string_view byte)
{
    return byte.size() >= 3
        && FirmaValida(
            static_cast<unsigned char>(byte.front()), static_cast<unsigned char>(byte[byte.size() - 3]));
}

// The 0xBB bytes that, appended, put one third from the end.
std::string byteMancanti(std::string byte)
{
    constexpr char fine = '\xBB';
    std::string mancanti;
    while (byte.size() < 3 || byte[byte.size() - 3] != fine) {
        byte += fine;
        mancanti += fine;
    }
    return mancanti;
}

// The file a link leads to, so that replacing it keeps the link.
std::string percorsoReale(const std::string& percorso)
{
    const std::unique_ptr<char, decltype(&std::free)> reale(
        ::realpath(percorso.c_str(), nullptr), &std::free);
    if (!reale)
        throw RuntimeError::daErrno(errno);
    return reale.get();
}

} // namespace

std::string_view TestoRiparazione(EsitoRiparazione esito)
{
    switch (esito) {
    case EsitoRiparazione::Nulla:
        break;
    case EsitoRiparazione::NonDanneggiato:
        return "Il file non \xE8 danneggiato.";
    case EsitoRiparazione::NonRiparabile:
        return "Il file non pu\xF2 essere riparato.";
    case EsitoRiparazione::Riparato:
        return "Riparato.";
    }
    return {};
}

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

EsitoRiparazione RiparaPartita(const Partita& partita, ErrorReport& report)
{
    if (partita.NomeFile.empty() || !EsisteFile(partita.NomeFile))
        return EsitoRiparazione::Nulla;
    EsitoRiparazione esito = EsitoRiparazione::Nulla;
    Protetto(report, posizioneRipara, "", [&] {
        const Descrittore file(partita.NomeFile, O_RDONLY);
        const off_t lunghezza = file.lunghezza();
        const std::string prima = estremi(file, lunghezza);
        if (firmaValida(prima)) {
            esito = EsitoRiparazione::NonDanneggiato;
            return;
        }
        const std::string mancanti = byteMancanti(prima);
        if (!firmaValida(prima + mancanti)) {
            esito = EsitoRiparazione::NonRiparabile;
            return;
        }
        // The repaired file is a whole copy renamed over the old one, so that
        // a failure part-way leaves the old one whole. A rename needs no
        // right on the file itself: a file the user may not write is refused
        // here, as appending to it would be.
        Descrittore(partita.NomeFile, O_WRONLY).chiudi();
        struct stat info;
        if (::fstat(file.fd(), &info) != 0)
            throw RuntimeError::daErrno(errno);
        ScritturaSicura copia(percorsoReale(partita.NomeFile), info.st_mode & 07777);
        std::array<char, 1 << 16> blocco;
        while (const std::size_t letti = file.leggi(blocco))
            copia.scrivi({blocco.data(), letti});
        copia.scrivi(mancanti);
        copia.conferma();
        esito = EsitoRiparazione::Riparato;
    });
    return esito;
}

} // namespace zarvo

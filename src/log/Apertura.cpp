/*
 * Opens a game file and turns the outcome into a notice for the user. ApriPartita sets the short
 * name, checks that the path is a regular file, then reads the first byte and the third byte from
 * the end through byteA and classifies the file by its signature. Anything Protetto catches is
 * reported with posizioneApriPartita and leaves the result at Errore. AvvisoDelFile then combines
 * that result with the analysed game, and DescriviAvviso and AvvisoApertura map notices and
 * results to the fixed sentences from the header.
 */
#include "Apertura.h"

#include "Partita.h"
#include "base/Descrittore.h"
#include "base/ErrorReport.h"

#include <fcntl.h>
#include <sys/stat.h>

namespace zarvo {

namespace {

constexpr int posizioneApriPartita = 5;

// The byte at a place of the file; a file shorter than that is damaged.
unsigned char byteA(const Descrittore& file, off_t posizione)
{
    char byte = 0;
    // Zero bytes read means the position lies past the file's end. This is reported as a damaged
    // record rather than returning an invented byte.
    if (file.leggiA({&byte, 1}, posizione) == 0)
        throw RuntimeError::numeroRecordNonValido();
    return static_cast<unsigned char>(byte);
}

} // namespace

std::string NomeFileBreve(std::string_view nomeFile)
{
    const auto separatore = nomeFile.rfind('/');
    return std::string(separatore == std::string_view::npos ? nomeFile : nomeFile.substr(separatore + 1));
}

bool EsisteFile(const std::string& percorso)
{
    struct stat info;
    return ::stat(percorso.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

bool FirmaValida(unsigned char primo, unsigned char terzultimo)
{
    return terzultimo == 0xBB && (primo == 0xAB || primo == 0xC2);
}

EsitoApertura ApriPartita(Partita& partita, ErrorReport& report)
{
    // Errore stays the result whenever the body throws before one of the later assignments.
    EsitoApertura esito = EsitoApertura::Errore;
    Protetto(report, posizioneApriPartita, "", [&] {
        partita.NomeFileBreve = NomeFileBreve(partita.NomeFile);
        if (!EsisteFile(partita.NomeFile)) {
            esito = EsitoApertura::FileAssente;
            return;
        }
        unsigned char primo = 0;
        unsigned char terzultimo = 0;
        {
            const Descrittore file(partita.NomeFile, O_RDONLY);
            const off_t n = file.lunghezza();
            // A file under three bytes has no third byte from its end to read.
            if (n < 3)
                throw RuntimeError::numeroRecordNonValido();
            primo = byteA(file, 0);
            terzultimo = byteA(file, n - 3);
        }
        // The stock text is cleared only once both bytes were read, so a file that fails here
        // keeps the previous text.
        partita.TestoTalloni.clear();
        // For example, a first byte of 0xC2 and a third-from-last byte of 0xBB give Accettato; any
        // other third-from-last byte gives Rifiutato.
        esito = FirmaValida(primo, terzultimo) ? EsitoApertura::Accettato : EsitoApertura::Rifiutato;
    });
    return esito;
}

AvvisoFile AvvisoDelFile(EsitoApertura esito, const Partita& partita, bool segnalato)
{
    switch (esito) {
    case EsitoApertura::FileAssente:
        return AvvisoFile::Assente;
    case EsitoApertura::Rifiutato:
        return AvvisoFile::NonPartita;
    case EsitoApertura::Errore: {
        // An empty file fails the test of its length, which says nothing to a user.
        struct stat info;
        // A file of 0 bytes fails the n < 3 test and shows as Vuoto. A 2-byte file fails the same
        // test but shows as Errore.
        const bool vuoto = ::stat(partita.NomeFile.c_str(), &info) == 0 && info.st_size == 0;
        return vuoto ? AvvisoFile::Vuoto : AvvisoFile::Errore;
    }
    case EsitoApertura::Accettato:
        break;
    }
    // An accepted file with no moves gets NessunaMossa even when an error was reported.
    if (partita.NumMosse() == 0)
        return AvvisoFile::NessunaMossa;
    return segnalato ? AvvisoFile::Errore : AvvisoFile::Nessuno;
}

TestoAvviso DescriviAvviso(AvvisoFile avviso)
{
    switch (avviso) {
    case AvvisoFile::Vuoto:
        return {"vuoto", testoFileVuoto};
    case AvvisoFile::NonPartita:
        return {"nonPartita", testoFileCorrotto};
    case AvvisoFile::NessunaMossa:
        return {"nessunaMossa", testoNessunaMossa};
    case AvvisoFile::Assente:
        return {"assente", testoFileInesistente};
    case AvvisoFile::Errore:
        return {"errore", testoErrore};
    case AvvisoFile::Nessuno:
        break;
    }
    // Nessuno returns an empty key and an empty text.
    return {};
}

std::string_view AvvisoApertura(EsitoApertura esito)
{
    switch (esito) {
    case EsitoApertura::FileAssente:
        return testoFileInesistente;
    case EsitoApertura::Rifiutato:
        return testoFileCorrotto;
    case EsitoApertura::Errore:
    case EsitoApertura::Accettato:
        break;
    }
    return {};
}

} // namespace zarvo

/*
 * Renders one position of a saved game to an image with no window. It opens the game in a session
 * built on a windowless environment, checks the requested move, replays the game to it, draws the
 * table and writes the file. The return value is the exit status, and each failure is written to
 * stderr.
 */
#include "DisegnoPosizione.h"

#include "FinestraTavolo.h"
#include "ImmagineTavolo.h"
#include "MazzoCarte.h"
#include "RigaComando.h"
#include "TestiDelNucleo.h"
#include "base/Cp1252.h"
#include "base/ErrorReport.h"
#include "base/Impostazioni.h"
#include "engine/AmbienteSenzaFinestre.h"
#include "engine/Sessione.h"
#include "log/Apertura.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdio>

namespace zarvo {

namespace {

void scriviErrore(const QString& testo)
{
    // Each message carries the "zarvo: " prefix and is converted to the local 8-bit encoding for
    // the terminal.
    std::fputs((QStringLiteral("zarvo: ") + testo + QLatin1Char('\n')).toLocal8Bit().constData(), stderr);
}

} // namespace

int DisegnaPosizione(const RichiestaImmagine& richiesta)
{
    // A report goes to stderr as the lines the viewer's error window would show.
    AmbienteSenzaFinestre esterno(false, [nome = NomeProgramma()](const Segnalazione& segnalazione) {
        std::fputs((Cp1252ToUtf8(TestoSegnalazione(nome, segnalazione)) + '\n').c_str(), stderr);
    });
    esterno.saltaVoli();
    Sessione sessione(esterno.ambiente());
    const EsitoApertura esito = sessione.Apri(QFile::encodeName(richiesta.file).toStdString());
    if (esito != EsitoApertura::Accettato) {
        // An empty notice prints nothing, but the status is still 1.
        if (const std::string avviso = AvvisoAperturaMostrato(esito); !avviso.empty())
            scriviErrore(
                richiesta.file + QStringLiteral(": ") + QString::fromStdString(Cp1252ToUtf8(avviso)));
        return 1;
    }
    const std::int32_t mosse = sessione.partita().NumMosse();
    // The range is inclusive: a game of 40 moves accepts --to 0 through --to 40, and --to 41
    // returns 2.
    if (richiesta.mossa < 0 || richiesta.mossa > mosse) {
        scriviErrore(QCoreApplication::translate(
            "zarvo::DisegnoPosizione", "--to %1: le mosse della partita vanno da 0 a %2")
                         .arg(richiesta.mossa)
                         .arg(mosse));
        return 2;
    }
    // The user name is optional; nullopt is passed when none was given.
    sessione.Carica(
        NomeUtente(richiesta.utente ? std::optional(richiesta.utente->toStdString()) : std::nullopt));
    sessione.VaiAMossa(richiesta.mossa);

    const QImage immagine
        = FinestraTavolo::immagineDi(sessione.modello(), richiesta.comeLaVide ? &sessione.stato() : nullptr,
            richiesta.scala, MazzoCarte::cartellaPredefinita());
    const QString destinazione = !richiesta.destinazione.isEmpty()
        ? richiesta.destinazione
        : QDir::current().filePath(QFileInfo(NomeImmagine(richiesta.file, richiesta.mossa)).fileName());
    if (const QString errore = ScriviImmagine(immagine, destinazione); !errore.isEmpty()) {
        scriviErrore(destinazione + QStringLiteral(": ") + errore);
        return 1;
    }
    return 0;
}

} // namespace zarvo

#include "Avvio.h"
#include "Caratteri.h"
#include "DisegnoPosizione.h"
#include "Memoria.h"
#include "PannelloControllo.h"
#include "RigaComando.h"
#include "Traduzioni.h"
#include "Uscita.h"
#include "base/Impostazioni.h"
#include "base/Lingua.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMessageBox>
#include <QTimer>
#include <cstdio>

int main(int argc, char** argv)
{
    zarvo::RestituisciBlocchiGrandi();
    QStringList argomenti;
    for (int i = 0; i < argc; ++i)
        argomenti << QString::fromLocal8Bit(argv[i]);
    // Before any application object, as zarvo-cli chooses: the locale from the environment.
    const zarvo::RigaComando riga
        = zarvo::LeggiRigaComando(argomenti, [](std::optional<zarvo::Lingua> opzione) {
              return zarvo::ScegliLingua(opzione,
                  zarvo::LeggiSceltaLingua(zarvo::PercorsoImpostazioniZarvo()), zarvo::LingueAmbiente());
          });
    if (!riga.avvia) {
        std::fputs(riga.uscita.toLocal8Bit().constData(), stdout);
        std::fputs(riga.errore.toLocal8Bit().constData(), stderr);
        return riga.stato;
    }

    if (riga.immagine) {
        // A picture needs no display, and is no second viewer: no lock, no look for the game client.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        QApplication applicazione(argc, argv);
        zarvo::SostituisciCaratteriMancanti();
        // The picture's words and the messages in the viewer's language.
        zarvo::InstallaTraduzioni(applicazione, zarvo::LinguaAvvio(riga.lingua));
        return zarvo::DisegnaPosizione(*riga.immagine);
    }

    QApplication applicazione(argc, argv);
    // The panel ends the program through its exit button only.
    QApplication::setQuitOnLastWindowClosed(false);
    zarvo::SostituisciCaratteriMancanti();
    zarvo::InstallaTraduzioni(applicazione, zarvo::LinguaAvvio(riga.lingua));

    const zarvo::BloccoIstanza blocco(zarvo::PercorsoBlocco());
    if (const QString rifiuto = zarvo::RifiutoAvvio(blocco, zarvo::ElencoProcessi()); !rifiuto.isEmpty()) {
        QMessageBox::critical(nullptr, QCoreApplication::translate("Avvio", "Attenzione"), rifiuto);
        return 1;
    }

    zarvo::Uscita uscita;
    zarvo::PannelloControllo pannello(uscita);
    pannello.Form_Load();
    pannello.show();
    if (riga.statistiche)
        pannello.mostraStatistiche(
            riga.cartellaStatistiche.isEmpty() ? zarvo::CartellaPartite() : riga.cartellaStatistiche);
    if (riga.archivio)
        pannello.mostraArchivio(riga.cartellaArchivio);
    if (!riga.file.isEmpty())
        QTimer::singleShot(0, &pannello, [&] { pannello.apriFile(riga.file); });
    return QApplication::exec();
}

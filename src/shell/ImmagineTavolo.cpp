/*
 * Saves or copies a picture of the table. NomeImmagine proposes a file beside the game;
 * SalvaImmagineTavolo asks for size and path in a modal dialog and writes through ScriviImmagine,
 * showing a warning box when writing fails; CopiaImmagineTavolo puts the picture on the clipboard
 * at the scale nearest the window's own. Both render through FinestraTavolo::immagine at a whole
 * multiplier from 1 to 3.
 */
#include "ImmagineTavolo.h"

#include "FinestraTavolo.h"
#include "TestoSemplice.h"

#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QImage>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSaveFile>
#include <cmath>

namespace zarvo {

// Example: partite/finale.bis.txt at move 7 gives partite/finale.bis-mossa-7.png, since
// completeBaseName drops only the last suffix.
QString NomeImmagine(const QString& percorsoPartita, int mossa)
{
    const QFileInfo partita(percorsoPartita);
    return partita.dir().filePath(
        QStringLiteral("%1-mossa-%2.png").arg(partita.completeBaseName()).arg(mossa));
}

// Returns an empty string on success, otherwise the reason. QSaveFile writes to a temporary file
// and replaces the target only on commit, so a failed write leaves an existing file as it was.
QString ScriviImmagine(const QImage& immagine, const QString& percorso)
{
    // Qt's PNG quality picks zlib's level: 67 gives level 3, a fraction of
    // the default level's time for a slightly larger file of the same pixels.
    constexpr int qualitaPng = 67;
    QSaveFile file(percorso);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    if (!immagine.save(&file, "PNG", qualitaPng)) {
        // The partial file is discarded; when the encoder fails the device may report no error,
        // hence the generic message.
        file.cancelWriting();
        return file.error() != QFileDevice::NoError
            ? file.errorString()
            : QCoreApplication::translate("zarvo", "Immagine non scritta");
    }
    if (!file.commit())
        return file.errorString();
    return {};
}

int ScalaImmagineVicina(double scala)
{
    // Rounded to the nearest whole scale, then limited to 1 to 3: 0.4 gives 1, 1.5 gives 2, 4.2
    // gives 3.
    return std::clamp(static_cast<int>(std::lround(scala)), 1, 3);
}

void SalvaImmagineTavolo(QWidget* genitore, const FinestraTavolo& tavolo, const QString& predefinito)
{
    QDialog dialogo(genitore);
    dialogo.setObjectName(QStringLiteral("dialogoImmagine"));
    dialogo.setWindowTitle(QCoreApplication::translate("zarvo", "Salva immagine"));
    auto* scala = new QComboBox(&dialogo);
    scala->setObjectName(QStringLiteral("cmbScalaImmagine"));
    // Each item's data is its multiplier 1 to 3, so the index is the scale minus one below, and
    // currentData gives the scale back after the dialog.
    for (int volte = 1; volte <= 3; ++volte)
        scala->addItem(QStringLiteral("%1\u00d7 (%2 \u00d7 %3)")
                           .arg(volte)
                           .arg(FinestraTavolo::misuraImmagine(volte).width())
                           .arg(FinestraTavolo::misuraImmagine(volte).height()),
            volte);
    scala->setCurrentIndex(ScalaImmagineVicina(tavolo.scala()) - 1);
    auto* percorso = new QLineEdit(predefinito, &dialogo);
    percorso->setObjectName(QStringLiteral("txtFileImmagine"));
    percorso->setMinimumWidth(360);
    auto* sfoglia = new QPushButton(QCoreApplication::translate("zarvo", "Sfoglia..."), &dialogo);
    // The dialog and the line edit captured by reference live on this function's stack until it
    // returns, past every click.
    QObject::connect(sfoglia, &QPushButton::clicked, &dialogo, [&] {
        const QString scelto
            = QFileDialog::getSaveFileName(&dialogo, QCoreApplication::translate("zarvo", "Salva immagine"),
                percorso->text(), QCoreApplication::translate("zarvo", "Immagini PNG (*.png)"));
        if (!scelto.isEmpty())
            percorso->setText(scelto);
    });
    auto* riga = new QHBoxLayout;
    riga->addWidget(percorso, 1);
    riga->addWidget(sfoglia);
    auto* pulsanti = new QDialogButtonBox(QDialogButtonBox::Save | QDialogButtonBox::Cancel, &dialogo);
    QObject::connect(pulsanti, &QDialogButtonBox::accepted, &dialogo, &QDialog::accept);
    QObject::connect(pulsanti, &QDialogButtonBox::rejected, &dialogo, &QDialog::reject);
    // Given the dialog as parent, the layout makes the dialog own every widget made with new here,
    // and frees them with it.
    auto* modulo = new QFormLayout(&dialogo);
    modulo->addRow(QCoreApplication::translate("zarvo", "Dimensione:"), scala);
    modulo->addRow(QCoreApplication::translate("zarvo", "File:"), riga);
    modulo->addRow(pulsanti);
    // Cancel or an empty path writes nothing and shows no message.
    if (dialogo.exec() != QDialog::Accepted || percorso->text().isEmpty())
        return;
    // The table is rendered only after the dialog closes, at the chosen multiplier.
    const QString errore = ScriviImmagine(tavolo.immagine(scala->currentData().toInt()), percorso->text());
    if (!errore.isEmpty()) {
        // The message names the file, whose name may come from the game's.
        QMessageBox avviso(QMessageBox::Warning, QCoreApplication::translate("zarvo", "Salva immagine"),
            QCoreApplication::translate("zarvo", "L'immagine non \u00e8 stata salvata:\n%1").arg(errore),
            QMessageBox::Ok, genitore);
        RendiSemplice(avviso);
        avviso.exec();
    }
}

void CopiaImmagineTavolo(const FinestraTavolo& tavolo)
{
    // No dialog and no error report: the clipboard gets the picture at the scale nearest the
    // window's.
    QGuiApplication::clipboard()->setImage(tavolo.immagine(ScalaImmagineVicina(tavolo.scala())));
}

} // namespace zarvo

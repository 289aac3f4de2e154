/*
 * Picks the library file, turns library failures into text for the user, and runs the
 * shared-library dialog, which checks an entered PostgreSQL address before saving it to the
 * settings. testoGuasto is the one place a failure becomes text, used both by TestoErroreArchivio
 * and by the dialog's error label. The dialog's accept closes it only once the address is empty or
 * passes both checks.
 */
#include "ArchivioCondiviso.h"

#include "ImpostazioniZarvo.h"
#include "archivio/Archivio.h"
#include "archivio/ConnessionePostgres.h"
#include "archivio/ErroreArchivio.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace zarvo {

namespace {

// The failure's kind is translated under the context "ErroreArchivio"; only Altro and
// IndirizzoNonValido get their detail appended after a space.
QString testoGuasto(const ErroreArchivio& errore)
{
    QString testo = QCoreApplication::translate("ErroreArchivio", TestoDelGuasto(errore.guasto));
    if (errore.guasto == GuastoArchivio::Altro || errore.guasto == GuastoArchivio::IndirizzoNonValido)
        testo += QLatin1Char(' ') + QString::fromStdString(errore.dettaglio);
    return testo;
}

} // namespace

std::filesystem::path DatabaseArchivio()
{
    // An empty saved address means this computer's file at Archivio::PercorsoPredefinito.
    const QString condiviso = ArchivioCondivisoSalvato();
    return condiviso.isEmpty() ? Archivio::PercorsoPredefinito()
                               : std::filesystem::path(condiviso.toStdString());
}

QString TestoErroreArchivio(const std::exception& errore)
{
    // dynamic_cast picks out library errors; any other exception's what() is taken as local 8-bit
    // text.
    if (const auto* archivio = dynamic_cast<const ErroreArchivio*>(&errore))
        return testoGuasto(*archivio);
    return QString::fromLocal8Bit(errore.what());
}

DialogoArchivioCondiviso::DialogoArchivioCondiviso(QWidget* genitore)
    : QDialog(genitore)
{
    setObjectName(QStringLiteral("frmArchivioCondiviso"));
    setWindowTitle(tr("Archivio condiviso"));
    auto* colonna = new QVBoxLayout(this);
    auto* spiegazione
        = new QLabel(tr("L'archivio di un circolo su un server PostgreSQL, che i soci riempiono "
                        "ciascuno con le sue cartelle. Vuoto, l'archivio di questo computer. "
                        "La password va in ~/.pgpass o in PGPASSWORD, mai nell'indirizzo."),
            this);
    spiegazione->setWordWrap(true);
    // Plain text, so an address or message holding angle brackets is not read as rich text.
    spiegazione->setTextFormat(Qt::PlainText);
    colonna->addWidget(spiegazione);
    // Prefilled with the saved address, so reopening shows the one in use.
    m_indirizzo = new QLineEdit(ArchivioCondivisoSalvato(), this);
    m_indirizzo->setObjectName(QStringLiteral("txtArchivioCondiviso"));
    m_indirizzo->setPlaceholderText(QStringLiteral("postgresql://utente@server/database"));
    m_indirizzo->setClearButtonEnabled(true);
    colonna->addWidget(m_indirizzo);
    m_errore = new QLabel(this);
    m_errore->setObjectName(QStringLiteral("lblErroreArchivioCondiviso"));
    m_errore->setWordWrap(true);
    m_errore->setTextFormat(Qt::PlainText);
    // Hidden until accept finds a fault.
    m_errore->hide();
    colonna->addWidget(m_errore);
    auto* pulsanti = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(pulsanti, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(pulsanti, &QDialogButtonBox::rejected, this, &QDialog::reject);
    colonna->addWidget(pulsanti);
    // 520 pixels wide, and as tall as the layout asks.
    resize(520, sizeHint().height());
}

void DialogoArchivioCondiviso::accept()
{
    // Trimmed first: an address of only spaces counts as empty.
    const QString indirizzo = m_indirizzo->text().trimmed();
    if (!indirizzo.isEmpty()) {
        std::optional<ErroreArchivio> errore;
        // The address's form is checked before ControllaIndirizzo is called; either failure keeps
        // the dialog open with the message shown.
        if (!IndirizzoPostgres(indirizzo.toStdString()))
            errore = ErroreArchivio(GuastoArchivio::IndirizzoNonValido);
        else
            errore = ControllaIndirizzo(indirizzo.toStdString());
        if (errore) {
            m_errore->setText(testoGuasto(*errore));
            m_errore->show();
            return;
        }
    }
    // Reached with an empty address too, which saves the empty string and so returns the windows
    // to this computer's library.
    SalvaArchivioCondiviso(indirizzo);
    QDialog::accept();
}

} // namespace zarvo

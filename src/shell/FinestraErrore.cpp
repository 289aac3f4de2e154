#include "FinestraErrore.h"

#include "Caratteri.h"
#include "Centratura.h"
#include "base/Cp1252.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>

namespace zarvo {

namespace {

void etichetta(QWidget* finestra, int left, int top, int width, const QString& testo)
{
    auto* label = new QLabel(testo, finestra);
    label->setGeometry(left, top, width, 17);
    label->setFont(Font("Arial", 11.25));
    label->setStyleSheet(QStringLiteral("color: #FF8000; background: transparent;"));
}

} // namespace

FinestraErrore::FinestraErrore()
    : QWidget(nullptr,
        Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
            | Qt::WindowStaysOnTopHint)
{
    setWindowTitle(QStringLiteral("Si è verificato un errore"));
    setFixedSize(392, 305);
    setAutoFillBackground(true);
    QPalette sfondo = palette();
    sfondo.setColor(QPalette::Window, QColor(0x60, 0x00, 0x00));
    setPalette(sfondo);

    etichetta(this, 8, 6, 288, QStringLiteral("Invia un'email allo STAFF con i seguenti dati:"));
    txtErrore = new QPlainTextEdit(this);
    txtErrore->setObjectName(QStringLiteral("txtErrore"));
    txtErrore->setGeometry(7, 32, 377, 209);
    txtErrore->setFont(Font("Arial", 11.25));
    QPalette campo = txtErrore->palette();
    campo.setColor(QPalette::Base, QColor(0xFF, 0xC0, 0xC0));
    campo.setColor(QPalette::Text, Qt::black);
    txtErrore->setPalette(campo);
    etichetta(this, 8, 248, 233, QStringLiteral("I dati sono stati copiati negli Appunti."));
    etichetta(this, 8, 264, 347, QStringLiteral("Li puoi incollare nella email digitando CTRL-V (Incolla)"));
    etichetta(this, 8, 280, 335, QStringLiteral("Grazie per l'aiuto, servirà a migliorare il programma."));

    CentraSulloSchermo(*this);
}

void FinestraErrore::mostra(const QString& testo)
{
    // The text box breaks lines at LF; the clipboard keeps the CR LF of the report.
    txtErrore->setPlainText(QString(testo).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    show();
    raise();
}

QString FinestraErrore::testo() const
{
    return txtErrore->toPlainText();
}

void SegnalazioneErrori::GestisciErrore(int posizione, std::string_view parametro, const RuntimeError& errore)
{
    const Segnalazione segnalazione {
        posizione, errore.numero(), errore.descrizione(), std::string(parametro)};
    const QString testo
        = QString::fromStdString(Cp1252ToUtf8(TestoSegnalazione(NomeProgramma(), segnalazione)));
    if (!m_finestra)
        m_finestra = std::make_unique<FinestraErrore>();
    m_finestra->mostra(testo);
    QGuiApplication::clipboard()->setText(testo);
}

} // namespace zarvo

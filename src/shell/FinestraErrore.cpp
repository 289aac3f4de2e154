#include "FinestraErrore.h"

#include "Caratteri.h"
#include "Centratura.h"
#include "TestoSemplice.h"
#include "base/Cp1252.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <algorithm>
#include <utility>

namespace zarvo {

namespace {

constexpr int margine = 8;
// Under the last line: the room its 17 pixels left when its font is taller.
constexpr int margineSotto = 3;

// A label at its place, as wide and tall as its text needs when the room
// given is too small for the font the desktop has: the report is for the
// user to read and send, not one word of it may be cut.
QLabel* etichetta(QWidget* finestra, int left, int top, int width, const QString& testo)
{
    auto* label = EtichettaSemplice(testo, finestra);
    label->setFont(Font("Arial", 11.25));
    label->setStyleSheet(QStringLiteral("color: #FF8000; background: transparent;"));
    const QSize misura = label->sizeHint();
    label->setGeometry(left, top, std::max(width, misura.width()), std::max(17, misura.height()));
    return label;
}

} // namespace

FinestraErrore::FinestraErrore()
    : QWidget(nullptr,
        Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
            | Qt::WindowStaysOnTopHint)
{
    setWindowTitle(tr("Si è verificato un errore"));
    setAutoFillBackground(true);
    QPalette sfondo = palette();
    sfondo.setColor(QPalette::Window, QColor(0x60, 0x00, 0x00));
    setPalette(sfondo);

    const QLabel* invia = etichetta(this, 8, 6, 288, tr("Invia un'email allo STAFF con i seguenti dati:"));
    txtErrore = new QPlainTextEdit(this);
    txtErrore->setObjectName(QStringLiteral("txtErrore"));
    txtErrore->setGeometry(7, std::max(32, invia->geometry().bottom() + 3), 377, 209);
    txtErrore->setFont(Font("Arial", 11.25));
    QPalette campo = txtErrore->palette();
    campo.setColor(QPalette::Base, QColor(0xFF, 0xC0, 0xC0));
    campo.setColor(QPalette::Text, Qt::black);
    txtErrore->setPalette(campo);
    // Each line under the one before, at its own place when the font leaves room.
    int sotto = txtErrore->geometry().bottom() + 1;
    const std::pair<int, const char*> righe[] = {
        {233, QT_TR_NOOP("I dati sono stati copiati negli Appunti.")},
        {347, QT_TR_NOOP("Li puoi incollare nella email digitando CTRL-V (Incolla)")},
        {335, QT_TR_NOOP("Grazie per l'aiuto, servirà a migliorare il programma.")},
    };
    int top = 248;
    int destra = 392 - margine;
    for (const auto& [width, testo] : righe) {
        const QLabel* riga = etichetta(this, 8, std::max(top, sotto), width, tr(testo));
        sotto = riga->geometry().bottom() + 1;
        destra = std::max(destra, riga->geometry().right() + 1);
        top += 16;
    }
    destra = std::max(destra, invia->geometry().right() + 1);
    setFixedSize(std::max(392, destra + margine), std::max(305, sotto + margineSotto));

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

/*
 * Builds the pop-up announcement. The kind picks the colours and icon, and the text goes in a
 * large label whose width sets the window's width. A small hint sits at the right, and the window
 * is centred over the given area. A single-shot timer or any click closes it, and WA_DeleteOnClose
 * then deletes it.
 */
#include "FinestraMessaggio.h"

#include "Caratteri.h"
#include "IconeDisegnate.h"
#include "TestiDelNucleo.h"
#include "TestoSemplice.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QScreen>

namespace zarvo {

namespace {

struct Aspetto
{
    // The kind the icon is drawn for: 16 for any kind outside the table, matching the colours
    // returned with it.
    int tipo;
    QColor sfondo;
    QColor testo;
};

// Kinds outside the table keep the look of the error kind, which is the design look.
Aspetto aspettoDi(int tipo)
{
    switch (tipo) {
    case 32:
        return {32, QColor(0xC0, 0xFF, 0xC0), QColor(0x00, 0xC0, 0x00)};
    case 48:
        return {48, QColor(0xFF, 0xFF, 0xC0), QColor(0x80, 0x80, 0x00)};
    case 64:
        return {64, QColor(0xC0, 0xFF, 0xFF), QColor(0x00, 0x00, 0xFF)};
    default:
        return {16, QColor(0xFF, 0xC0, 0xC0), QColor(0xFF, 0x00, 0x00)};
    }
}

QLabel* etichetta(QWidget* finestra, const QString& testo, const QFont& font, const QColor& colore)
{
    auto* label = EtichettaSemplice(testo, finestra);
    label->setFont(font);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colore);
    label->setPalette(palette);
    label->adjustSize();
    return label;
}

} // namespace

FinestraMessaggio::FinestraMessaggio(const RichiestaMessaggio& richiesta, const QRect& area)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setAttribute(Qt::WA_DeleteOnClose);
    // The replay keeps the keyboard; the pop-up only announces.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setObjectName(QStringLiteral("frmMess"));

    tmrClose.setSingleShot(true);
    connect(&tmrClose, &QTimer::timeout, this, &QWidget::close);
    // A negative duration becomes zero, so the pop-up closes as soon as the event loop runs the
    // timer.
    tmrClose.start(std::max(richiesta.MessDurata, 0));

    const Aspetto aspetto = aspettoDi(richiesta.MessTipo);
    m_sfondo = aspetto.sfondo;

    imgType = new QLabel(this);
    imgType->setObjectName(QStringLiteral("imgType"));
    imgType->setGeometry(bordo + 16, bordo + 10, 33, 33);
    imgType->setPixmap(IconaMessaggio(aspetto.tipo));
    imgType->setAttribute(Qt::WA_TransparentForMouseEvents);

    lblMess = etichetta(this, TestoDelTavoloMostrato(richiesta.MessTesto, richiesta.forma),
        Font("Comic Sans MS", 15.75), aspetto.testo);
    lblMess->setObjectName(QStringLiteral("lblMess"));
    lblMess->move(bordo + margine, bordo + 13);

    // The text's width plus margine on each side: a label 300 pixels wide gives a window 428 wide
    // and 54 + 2 = 56 tall.
    const int larghezza = 2 * margine + lblMess->width();
    setFixedSize(larghezza, altezza + 2 * bordo);

    lblClick = etichetta(this, tr("Un click per continuare"), Font("Comic Sans MS", 8.25), Qt::black);
    lblClick->setObjectName(QStringLiteral("lblClick"));
    // Right-aligned 3 pixels inside the width, below the message line at y = bordo + 37 = 38.
    lblClick->move(larghezza - 3 - lblClick->width(), bordo + 37);

    // Integer centring: a window wider than the area gets a negative offset and overhangs both of
    // its sides by the same amount.
    move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
}

QRect FinestraMessaggio::areaTavoloPredefinita()
{
    const QScreen* schermo = QGuiApplication::primaryScreen();
    // Without a primary screen the rectangle 0,0,1024,768 is used, and the area then equals it.
    const QRect video = schermo ? schermo->geometry() : QRect(0, 0, 1024, 768);
    // On a 1920 x 1080 screen at the origin: x = (1920 - 1024) / 2 = 448, y = (1080 - 768) / 2 =
    // 156.
    return {video.x() + (video.width() - 1024) / 2, video.y() + (video.height() - 768) / 2, 1024, 768};
}

void FinestraMessaggio::mousePressEvent(QMouseEvent*)
{
    // The timer is stopped so it cannot fire another close while the deletion is pending.
    tmrClose.stop();
    close();
}

void FinestraMessaggio::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), m_sfondo);
    p.setPen(QColor(0x40, 0x40, 0x40));
    // Shrunk by one pixel on the right and bottom so the one-pixel outline falls inside the
    // widget.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

} // namespace zarvo

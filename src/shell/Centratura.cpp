/*
 * Places top-level windows on the screen counting the frame the window manager adds. The three
 * public placings, CentraSulloSchermo, Colloca and DentroLoSchermo, all go through
 * posaOraEAllaCornice. It first drops any placing still pending, then applies the new one at once.
 * If the window is not framed yet, it attaches an AttesaCornice filter that applies the same
 * placing once more when the frame appears, then deletes itself. The filter is a child of the
 * window with a fixed object name, which is how AnnullaCollocazione finds it.
 */
#include "Centratura.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <functional>

namespace zarvo {

namespace {

bool incorniciata(const QWidget& finestra)
{
    // Before the window manager adds its decorations the frame and the client area have the same
    // size.
    return finestra.frameGeometry().size() != finestra.size();
}

const QScreen* schermoDi(const QWidget& finestra)
{
    const QScreen* schermo = finestra.screen();
    // A window not yet on a screen falls back to the primary one; null only when there is no
    // screen at all.
    return schermo ? schermo : QGuiApplication::primaryScreen();
}

// The outer frame at the window's place, as large as it is now.
QRect cornice(const QWidget& finestra)
{
    return finestra.frameGeometry();
}

// Moves the window so that its frame's top left corner is at angolo.
void spostaCornice(QWidget& finestra, QPoint angolo)
{
    // The gap between pos() and the frame's corner is added back, so the frame's corner lands on
    // angolo even where the two points differ.
    finestra.move(angolo + (finestra.pos() - finestra.frameGeometry().topLeft()));
}

// The frame shrunk to the free area, then moved inside it.
QRect dentro(QWidget& finestra, const QRect& libero)
{
    // bordi is the frame's extra width and height. The largest client that fits is the free area
    // minus them, but never below minimumSize: for example, free 1000x700 with borders 10x40
    // allows 990x660.
    const QSize bordi = cornice(finestra).size() - finestra.size();
    const QSize massima = (libero.size() - bordi).expandedTo(finestra.minimumSize());
    if (finestra.width() > massima.width() || finestra.height() > massima.height())
        finestra.resize(finestra.size().boundedTo(massima));
    QRect fuori = cornice(finestra);
    // The upper bound is the last left edge at which the frame still fits; std::max keeps it at or
    // above the lower bound, so a frame wider than the area sticks to its left edge.
    fuori.moveLeft(
        std::clamp(fuori.left(), libero.left(), std::max(libero.left(), libero.right() + 1 - fuori.width())));
    fuori.moveTop(
        std::clamp(fuori.top(), libero.top(), std::max(libero.top(), libero.bottom() + 1 - fuori.height())));
    return fuori;
}

void centra(QWidget& finestra)
{
    // This placing uses the primary screen's whole geometry, panels included, not the available
    // area.
    const QScreen* schermo = QGuiApplication::primaryScreen();
    if (!schermo)
        return;
    const QRect video = schermo->geometry();
    const QSize fuori = finestra.frameGeometry().size();
    // For example, a 1920-pixel-wide screen and an 800-pixel frame give x = 560.
    finestra.move(
        video.x() + (video.width() - fuori.width()) / 2, video.y() + (video.height() - fuori.height()) / 2);
}

void colloca(QWidget& finestra, const QRect& daEvitare)
{
    const QScreen* schermo = schermoDi(finestra);
    if (!schermo)
        return;
    const QRect libero = schermo->availableGeometry();
    QRect fuori = dentro(finestra, libero);
    fuori.moveCenter(libero.center());
    // A default QRect is empty, so with no panel given, or one outside the free area, the band
    // search is skipped.
    const QRect pannello = daEvitare & libero;
    if (!pannello.isEmpty() && fuori.intersects(pannello)) {
        // The free bands beside the panel: right, left, below and above it.
        const QRect fasce[] = {
            QRect(QPoint(pannello.right() + 1, libero.top()), libero.bottomRight()),
            QRect(libero.topLeft(), QPoint(pannello.left() - 1, libero.bottom())),
            QRect(QPoint(libero.left(), pannello.bottom() + 1), libero.bottomRight()),
            QRect(libero.topLeft(), QPoint(libero.right(), pannello.top() - 1)),
        };
        const QSize bordi = fuori.size() - finestra.size();
        // The smallest frame the window accepts; a band narrower or shorter than this is skipped.
        const QSize minima = finestra.minimumSizeHint().expandedTo(finestra.minimumSize()) + bordi;
        // The band that keeps the most of the window, shrunk to it where
        // need be; in it, as near the middle of the screen as it allows.
        QRect migliore;
        for (const QRect& fascia : fasce) {
            if (fascia.width() < minima.width() || fascia.height() < minima.height())
                continue;
            // For example, a 600x400 frame in a band 300 wide becomes 300x400, centred, then
            // clamped into the band.
            QRect posto(QPoint(), fuori.size().boundedTo(fascia.size()));
            posto.moveCenter(libero.center());
            posto.moveLeft(std::clamp(posto.left(), fascia.left(), fascia.right() + 1 - posto.width()));
            posto.moveTop(std::clamp(posto.top(), fascia.top(), fascia.bottom() + 1 - posto.height()));
            // migliore starts null with area 0, so the first band giving any area wins; on a tie
            // the earlier band in the order right, left, below, above is kept.
            if (qint64(posto.width()) * posto.height() > qint64(migliore.width()) * migliore.height())
                migliore = posto;
        }
        // No band holds it: it stays in the middle, over the panel.
        if (!migliore.isEmpty()) {
            // A resize is needed only when the band cut the frame down.
            if (migliore.size() != fuori.size())
                finestra.resize(migliore.size() - bordi);
            fuori = migliore;
        }
    }
    spostaCornice(finestra, fuori.topLeft());
}

const QString nomeAttesa = QStringLiteral("attesaCornice");

// Runs a placing again once the window manager has framed the window, then goes.
class AttesaCornice : public QObject
{
public:
    // With the window as its QObject parent, the waiter goes away with the window if it is never
    // framed.
    AttesaCornice(QWidget& finestra, std::function<void(QWidget&)> posa)
        : QObject(&finestra)
        , m_posa(std::move(posa))
    {
        setObjectName(nomeAttesa);
    }

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override
    {
        const QEvent::Type tipo = evento->type();
        // Only events that can follow framing are looked at; every event is passed on, since the
        // filter always returns false.
        if (tipo != QEvent::Move && tipo != QEvent::Resize && tipo != QEvent::Show)
            return false;
        auto& finestra = static_cast<QWidget&>(*oggetto);
        if (!incorniciata(finestra))
            return false;
        // The filter is removed before placing, because the placing itself moves or resizes the
        // window and would trigger the filter again. deleteLater is used because the object is
        // still inside its own eventFilter.
        finestra.removeEventFilter(this);
        m_posa(finestra);
        deleteLater();
        return false;
    }

private:
    std::function<void(QWidget&)> m_posa;
};

void posaOraEAllaCornice(QWidget& finestra, const std::function<void(QWidget&)>& posa)
{
    // Only the latest placing may wait for the frame; an earlier one would otherwise run after it
    // and undo it.
    AnnullaCollocazione(finestra);
    posa(finestra);
    if (!incorniciata(finestra))
        finestra.installEventFilter(new AttesaCornice(finestra, posa));
}

} // namespace

void CentraSulloSchermo(QWidget& finestra)
{
    posaOraEAllaCornice(finestra, centra);
}

void AnnullaCollocazione(QWidget& finestra)
{
    // Only the window's own waiters, found by the object name set in AttesaCornice, are removed.
    for (QObject* attesa : finestra.findChildren<QObject*>(nomeAttesa, Qt::FindDirectChildrenOnly)) {
        finestra.removeEventFilter(attesa);
        delete attesa;
    }
}

void Colloca(QWidget& finestra, const QRect& daEvitare)
{
    posaOraEAllaCornice(finestra, [daEvitare](QWidget& w) { colloca(w, daEvitare); });
}

void DentroLoSchermo(QWidget& finestra)
{
    posaOraEAllaCornice(finestra, [](QWidget& w) {
        if (const QScreen* schermo = schermoDi(w))
            spostaCornice(w, dentro(w, schermo->availableGeometry()).topLeft());
    });
}

void Richiama(QWidget& finestra)
{
    // Clears only the minimized bit, so a maximized state survives.
    if (finestra.isMinimized())
        finestra.setWindowState(finestra.windowState() & ~Qt::WindowMinimized);
    finestra.show();
    finestra.raise();
    finestra.activateWindow();
}

} // namespace zarvo

/*
 * Ties the table window's full screen, zoom and picture actions to shortcuts and one menu, and
 * keeps size, zoom and full screen in the settings. The object is a child of the window and
 * filters its events: every resize in the normal state is saved, and the full-screen check follows
 * the window state. impostaZoom works out the window size for a zoom, bounds it by the screen
 * through dentroLoSchermo, and keeps the zoom that size actually gives.
 */
#include "VistaTavolo.h"

#include "Centratura.h"
#include "FinestraTavolo.h"
#include "ImpostazioniZarvo.h"
#include "ScalaTavolo.h"

#include <QAction>
#include <QActionGroup>
#include <QEvent>
#include <QMenu>
#include <QScreen>
#include <QShortcut>
#include <QWindow>
#include <algorithm>
#include <cmath>

namespace zarvo {

VistaTavolo::VistaTavolo(FinestraTavolo& finestra)
    : QObject(&finestra)
    , m_finestra(finestra)
{
    m_zoom = ZoomSalvato();
    m_schermoIntero = new QAction(tr("Schermo intero"), this);
    m_schermoIntero->setCheckable(true);
    m_schermoIntero->setShortcut(QKeySequence(Qt::Key_F11));
    connect(m_schermoIntero, &QAction::triggered, this, &VistaTavolo::schermoIntero);
    m_salva = new QAction(tr("Salva immagine..."), this);
    m_salva->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    connect(m_salva, &QAction::triggered, this, &VistaTavolo::salvaImmagine);
    m_copia = new QAction(tr("Copia immagine"), this);
    m_copia->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
    connect(m_copia, &QAction::triggered, this, &VistaTavolo::copiaImmagine);
    // Added to the window, the actions' shortcuts work without the menu being open.
    finestra.addActions({m_schermoIntero, m_salva, m_copia});

    // Each shortcut belongs to the window and calls back into this object.
    const auto tasto = [&](QKeySequence sequenza, auto azione) {
        connect(new QShortcut(sequenza, &finestra), &QShortcut::activated, this, azione);
    };
    const auto ingrandisci = [this] { impostaZoom(ScalaTavolo::zoomSuccessivo(m_zoom)); };
    tasto(QKeySequence(Qt::CTRL | Qt::Key_Plus), ingrandisci);
    // Ctrl+= too, since on many layouts "+" needs Shift on the "=" key.
    tasto(QKeySequence(Qt::CTRL | Qt::Key_Equal), ingrandisci);
    tasto(
        QKeySequence(Qt::CTRL | Qt::Key_Minus), [this] { impostaZoom(ScalaTavolo::zoomPrecedente(m_zoom)); });
    tasto(QKeySequence(Qt::CTRL | Qt::Key_0), [this] { impostaZoom(100); });
    // Esc does nothing outside full screen.
    tasto(QKeySequence(Qt::Key_Escape), [this] {
        if (m_finestra.isFullScreen())
            schermoIntero(false);
    });
    finestra.installEventFilter(this);
}

void VistaTavolo::ripristina(const QByteArray& sostituita)
{
    // Another game in the same window, as far as the user can tell: it stays where it was.
    if (!sostituita.isEmpty() && m_finestra.restoreGeometry(sostituita)) {
        AnnullaCollocazione(m_finestra);
        // The check box follows the restored state, which may be full screen.
        m_schermoIntero->setChecked(m_finestra.isFullScreen());
        return;
    }
    const QSize salvata = MisuraTavoloSalvata();
    const QSize misura
        = dentroLoSchermo(salvata.isValid() ? salvata : m_finestra.misuraPerScala(m_zoom / 100.0));
    // Resized and centred only when the size changes, so a window already right stays where it is.
    if (misura != m_finestra.size()) {
        m_finestra.resize(misura);
        CentraSulloSchermo(m_finestra);
    }
    if (SchermoInteroSalvato())
        schermoIntero(true);
}

void VistaTavolo::impostaZoom(int percento)
{
    const int chiesto = ScalaTavolo::zoomValido(percento);
    // A zoom asked in full screen or maximised is the size the window returns to.
    if (m_finestra.isFullScreen() || m_finestra.isMaximized())
        m_finestra.setWindowState(m_finestra.windowState() & ~(Qt::WindowFullScreen | Qt::WindowMaximized));
    const QSize misura = dentroLoSchermo(m_finestra.misuraPerScala(chiesto / 100.0));
    // The screen may stop it short: what is shown is what is kept.
    m_zoom = std::min(chiesto, static_cast<int>(std::floor(m_finestra.scalaPerMisura(misura) * 100 + 1e-6)));
    SalvaZoom(m_zoom);
    m_finestra.resize(misura);
    Q_EMIT zoomMostrato(m_zoom, m_zoom < chiesto);
    // A window grown past the screen's edge comes back onto it.
    if (const QScreen* schermo = m_finestra.screen()) {
        const QRect libero = schermo->availableGeometry();
        // The outer size, frame included, is what must fit in the free area.
        const QSize fuori = misura + (m_finestra.frameGeometry().size() - m_finestra.size());
        const QPoint angolo = m_finestra.pos();
        // Each axis clamps the corner between the free area's start and its end minus the window;
        // the max keeps the bounds ordered when the window is wider than the area. Example: area 0
        // to 1919, width 1000, x at 1500 gives 920.
        const QPoint dentro(std::clamp(angolo.x(), libero.left(),
                                std::max(libero.left(), libero.right() + 1 - fuori.width())),
            std::clamp(
                angolo.y(), libero.top(), std::max(libero.top(), libero.bottom() + 1 - fuori.height())));
        if (dentro != angolo)
            m_finestra.move(dentro);
    }
}

void VistaTavolo::schermoIntero(bool attivo)
{
    // Only the full-screen bit changes, so a maximised state survives the round trip.
    m_finestra.setWindowState(attivo ? m_finestra.windowState() | Qt::WindowFullScreen
                                     : m_finestra.windowState() & ~Qt::WindowFullScreen);
    m_schermoIntero->setChecked(attivo);
    SalvaSchermoIntero(attivo);
}

QMenu* VistaTavolo::menu(QWidget* genitore)
{
    auto* menu = new QMenu(genitore);
    menu->setObjectName(QStringLiteral("menuVista"));
    menu->addAction(m_schermoIntero);
    menu->addSection(tr("Ingrandimento"));
    auto* gruppo = new QActionGroup(menu);
    for (const int passo : ScalaTavolo::passiZoom) {
        // The key is only shown: the window's own Ctrl+0 does the work.
        QAction* azione = menu->addAction(
            QStringLiteral("%1 %").arg(passo) + (passo == 100 ? QStringLiteral("\tCtrl+0") : QString()));
        azione->setData(passo);
        azione->setCheckable(true);
        azione->setActionGroup(gruppo);
        connect(azione, &QAction::triggered, this, [this, passo] { impostaZoom(passo); });
    }
    // The checks are redone each time the menu opens, since the keys change the zoom without it; a
    // zoom between steps checks none of the steps.
    connect(menu, &QMenu::aboutToShow, menu, [this, gruppo] {
        for (QAction* azione : gruppo->actions())
            azione->setChecked(azione->data().toInt() == m_zoom);
    });
    menu->addSeparator();
    menu->addAction(m_salva);
    menu->addAction(m_copia);
    return menu;
}

bool VistaTavolo::eventFilter(QObject* oggetto, QEvent* evento)
{
    // Saved only for a shown window in the normal state, so the kept size is the one the window
    // returns to.
    if (oggetto == &m_finestra && evento->type() == QEvent::Resize && m_finestra.isVisible()
        && !(m_finestra.windowState() & (Qt::WindowFullScreen | Qt::WindowMaximized)))
        SalvaMisuraTavolo(m_finestra.size());
    if (oggetto == &m_finestra && evento->type() == QEvent::WindowStateChange)
        m_schermoIntero->setChecked(m_finestra.isFullScreen());
    return QObject::eventFilter(oggetto, evento);
}

QSize VistaTavolo::dentroLoSchermo(QSize misura) const
{
    const QScreen* schermo = m_finestra.screen();
    if (!schermo)
        return misura;
    // The frame, known once the window is shown, takes its share of the screen too.
    const QSize cornice
        = m_finestra.isVisible() ? m_finestra.frameGeometry().size() - m_finestra.size() : QSize();
    // A screen smaller than the table at 100 % still gets the window it always had.
    const QSize libero
        = (schermo->availableGeometry().size() - cornice).expandedTo(m_finestra.misuraPerScala(1));
    return misura.boundedTo(libero).expandedTo(m_finestra.minimumSize());
}

} // namespace zarvo

#pragma once

#include <QByteArray>
#include <QObject>
#include <QSize>

class QAction;
class QMenu;
class QWidget;

namespace zarvo {

class FinestraTavolo;

// How the table window is shown: full screen (F11, Esc leaves it) and the
// zoom steps (Ctrl++, Ctrl+-, Ctrl+0) that size the window to fit the table
// at that scale, never past the screen; kept in Zarvo's settings. It also
// offers the picture of the table (Ctrl+Shift+S, Ctrl+C), which its owner
// makes, and gathers all of it in the menu of the strip's view button.
class VistaTavolo : public QObject
{
    Q_OBJECT

public:
    explicit VistaTavolo(FinestraTavolo& finestra);

    // The size, zoom and full screen kept from last time; call before the
    // window is shown. Given the geometry of the table window it replaces
    // (saveGeometry()), its place, size and full screen instead.
    void ripristina(const QByteArray& sostituita = {});

    int zoom() const { return m_zoom; }
    // Sizes the window for this zoom (percent), within the screen: the zoom
    // is then what the window shows, kept in the settings and told.
    void impostaZoom(int percento);
    void schermoIntero(bool attivo);

    // The menu of the strip's button: full screen, the zoom steps, the picture.
    QMenu* menu(QWidget* genitore);

Q_SIGNALS:
    // A zoom asked for is shown: the zoom reached, and whether the screen stopped it short.
    void zoomMostrato(int percento, bool limitato);
    void salvaImmagine();
    void copiaImmagine();

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    QSize dentroLoSchermo(QSize misura) const;

    FinestraTavolo& m_finestra;
    int m_zoom = 100;
    QAction* m_schermoIntero = nullptr;
    QAction* m_salva = nullptr;
    QAction* m_copia = nullptr;
};

} // namespace zarvo

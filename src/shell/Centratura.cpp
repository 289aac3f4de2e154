#include "Centratura.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace zarvo {

namespace {

bool incorniciata(const QWidget& finestra)
{
    return finestra.frameGeometry().size() != finestra.size();
}

void centra(QWidget& finestra)
{
    const QScreen* schermo = QGuiApplication::primaryScreen();
    if (!schermo)
        return;
    const QRect video = schermo->geometry();
    const QSize fuori = finestra.frameGeometry().size();
    finestra.move(
        video.x() + (video.width() - fuori.width()) / 2, video.y() + (video.height() - fuori.height()) / 2);
}

// Waits for the window manager's frame, then centres the window on it and goes.
class AttesaCornice : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override
    {
        const QEvent::Type tipo = evento->type();
        if (tipo != QEvent::Move && tipo != QEvent::Resize && tipo != QEvent::Show)
            return false;
        auto& finestra = static_cast<QWidget&>(*oggetto);
        if (!incorniciata(finestra))
            return false;
        finestra.removeEventFilter(this);
        centra(finestra);
        deleteLater();
        return false;
    }
};

} // namespace

void CentraSulloSchermo(QWidget& finestra)
{
    centra(finestra);
    if (!incorniciata(finestra))
        finestra.installEventFilter(new AttesaCornice(&finestra));
}

} // namespace zarvo

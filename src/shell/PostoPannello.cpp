#include "PostoPannello.h"

#include "Centratura.h"
#include "ImpostazioniZarvo.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace zarvo {

namespace {

const QString chiave = QStringLiteral("Pannello/Posizione");

// The title bar must lie on a screen, or the user could not take the panel back.
bool raggiungibile(QPoint posto, const QWidget& pannello)
{
    const QPoint barra = posto + QPoint(pannello.width() / 2, 4);
    for (const QScreen* schermo : QGuiApplication::screens())
        if (schermo->geometry().contains(barra))
            return true;
    return false;
}

} // namespace

void PostoPannello::Ripristina(QWidget& pannello)
{
    const QVariant salvato = ImpostazioniZarvo().value(chiave);
    if (salvato.typeId() == QMetaType::QPoint && raggiungibile(salvato.toPoint(), pannello))
        pannello.move(salvato.toPoint());
    else
        CentraSulloSchermo(pannello);
}

void PostoPannello::Ricorda(const QWidget& pannello)
{
    ImpostazioniZarvo().setValue(chiave, pannello.pos());
}

} // namespace zarvo

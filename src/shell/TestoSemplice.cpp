#include "TestoSemplice.h"

#include <QLabel>
#include <QMessageBox>
#include <QTextDocument>

namespace zarvo {

QLabel* EtichettaSemplice(const QString& testo, QWidget* padre)
{
    auto* etichetta = new QLabel(padre);
    RendiSemplice(*etichetta);
    etichetta->setText(testo);
    return etichetta;
}

void RendiSemplice(QLabel& etichetta)
{
    etichetta.setTextFormat(Qt::PlainText);
}

void RendiSemplice(QMessageBox& avviso)
{
    avviso.setTextFormat(Qt::PlainText);
}

QString SuggerimentoSemplice(const QString& testo)
{
    // The tooltip decides as a label of automatic format does.
    if (!Qt::mightBeRichText(testo))
        return testo;
    return Qt::convertFromPlainText(testo, Qt::WhiteSpacePre);
}

QString TitoloSemplice(const QString& testo)
{
    // "[*]" is where a title marks unsaved changes; doubled, it is itself.
    return QString(testo).replace(QStringLiteral("[*]"), QStringLiteral("[*][*]"));
}

QString VoceSemplice(const QString& testo)
{
    return QString(testo).replace(QLatin1Char('&'), QStringLiteral("&&"));
}

} // namespace zarvo

#include "Traduzioni.h"

#include "base/Impostazioni.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace zarvo {

QStringList LingueSistema()
{
    const QLocale sistema = QLocale::system();
    if (sistema.language() == QLocale::C)
        return {};
    return sistema.uiLanguages();
}

Lingua LinguaAvvio(std::optional<Lingua> opzione)
{
    std::vector<std::string> lingue;
    for (const QString& lingua : LingueSistema())
        lingue.push_back(lingua.toStdString());
    return ScegliLingua(opzione, LeggiSceltaLingua(PercorsoImpostazioniZarvo()), lingue);
}

bool InstallaTraduzioni(QCoreApplication& applicazione, Lingua lingua)
{
    if (lingua == Lingua::Italiano)
        return true;
    const QString codice = QString::fromLatin1(CodiceLingua(lingua).data(), CodiceLingua(lingua).size());
    auto* zarvo = new QTranslator(&applicazione);
    auto* qt = new QTranslator(&applicazione);
    const bool propria = zarvo->load(QStringLiteral(":/traduzioni/zarvo_") + codice);
    const bool diQt
        = qt->load(QStringLiteral("qtbase_") + codice, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    if (diQt)
        QCoreApplication::installTranslator(qt);
    if (propria)
        QCoreApplication::installTranslator(zarvo);
    return propria && diQt;
}

} // namespace zarvo

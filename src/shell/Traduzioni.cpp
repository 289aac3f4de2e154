/*
 * Picks the language of the run and installs Qt translators for it, keeping the installed language
 * in a file-level variable that LinguaInstallata reads back.
 */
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
    // The saved choice is read from Zarvo's settings file; ScegliLingua weighs it against the
    // option and the system languages.
    return ScegliLingua(opzione, LeggiSceltaLingua(PercorsoImpostazioniZarvo()), lingue);
}

namespace {

Lingua linguaInstallata = Lingua::Italiano;

} // namespace

bool InstallaTraduzioni(QCoreApplication& applicazione, Lingua lingua)
{
    linguaInstallata = lingua;
    // Loads "qtbase_" followed by this code from Qt's translations folder, then Zarvo's own
    // catalogue from the resources.
    const QString codice = QString::fromLatin1(CodiceLingua(lingua).data(), CodiceLingua(lingua).size());
    // Qt's own dialogs (the file dialog, the calendar) speak the language too.
    auto* qt = new QTranslator(&applicazione);
    const bool diQt
        = qt->load(QStringLiteral("qtbase_") + codice, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    // A catalogue that fails to load stays owned by the application but is never installed.
    if (diQt)
        QCoreApplication::installTranslator(qt);
    // Zarvo's texts are Italian already.
    if (lingua == Lingua::Italiano)
        return diQt;
    auto* zarvo = new QTranslator(&applicazione);
    const bool propria = zarvo->load(QStringLiteral(":/traduzioni/zarvo_") + codice);
    if (propria)
        QCoreApplication::installTranslator(zarvo);
    // True only when both catalogues loaded.
    return propria && diQt;
}

Lingua LinguaInstallata()
{
    return linguaInstallata;
}

} // namespace zarvo

#include "TestiDelNucleo.h"

#include "Traduzioni.h"
#include "archivio/ElencoPartite.h"
#include "base/Cp1252.h"
#include "review/TestiRilievi.h"
#include "view/TestiTavolo.h"

#include <QCoreApplication>

namespace zarvo {

namespace {

// The core's texts for these outcomes hold accented bytes, which lupdate
// cannot read as they are: the catalogue takes them from here, and a test
// keeps them equal to the core's.
const char* const contesto = "zarvo::TestiDelNucleo";

// The replay's texts with accented bytes, for the catalogue; the test of
// these texts keeps them equal to the core's.
[[maybe_unused]] const char* const testiTavoloAccentati[] = {
    QT_TRANSLATE_NOOP("zarvo::Tavolo", "La mano è terminata"),
    QT_TRANSLATE_NOOP("zarvo::Tavolo", "La mano è terminata !"),
    QT_TRANSLATE_NOOP("zarvo::Tavolo", "La partita è terminata !"),
};

// The reasons a file is no game, for the catalogue; a test keeps them equal to the core's.
[[maybe_unused]] const char* const motiviAccentati[] = {
    QT_TRANSLATE_NOOP("zarvo::TestiDelNucleo", "La cartella non può essere letta."),
};

LettereSemi lettereSemi()
{
    return LinguaInstallata() == Lingua::Inglese ? LettereSemi::Inglesi : LettereSemi::Italiane;
}

std::string tradottoCp1252(const char* contestoTesto, const char* italiano)
{
    return Utf8ToCp1252(QCoreApplication::translate(contestoTesto, italiano).toStdString());
}

} // namespace

QString TestoDelTavoloMostrato(const std::string& testo, const ModelloTesto* forma)
{
    return QString::fromStdString(TestoDelTavolo(testo, forma, [](const std::string& modello) {
        return QCoreApplication::translate(testiTavolo::contesto, modello.c_str()).toStdString();
    }));
}

QString EtichettaRilievoMostrata(TipoRilievo tipo)
{
    return QCoreApplication::translate("Rilievi", EtichettaRilievo(tipo).data());
}

QString TestoRilievoMostrato(const Rilievo& rilievo)
{
    const std::string testo = TestoRilievo(
        rilievo, [](const char* italiano) { return tradottoCp1252("Rilievi", italiano); }, lettereSemi());
    return QString::fromStdString(Cp1252ToUtf8(testo));
}

std::string CarteMostrate(std::string_view carte)
{
    return CarteInLettere(carte, lettereSemi());
}

std::string AvvisoAperturaMostrato(EsitoApertura esito)
{
    switch (esito) {
    case EsitoApertura::FileAssente:
        return tradottoCp1252(contesto, QT_TRANSLATE_NOOP("zarvo::TestiDelNucleo", "Il file non esiste."));
    case EsitoApertura::Rifiutato:
        return tradottoCp1252(contesto,
            QT_TRANSLATE_NOOP("zarvo::TestiDelNucleo", "Il file scelto è corrotto e non può essere aperto."));
    case EsitoApertura::Errore:
    case EsitoApertura::Accettato:
        break;
    }
    return {};
}

QString MotivoNonLettoMostrato(const std::string& motivo)
{
    // A text the catalogue does not hold comes back as it is.
    return QCoreApplication::translate(contesto, Cp1252ToUtf8(motivo).c_str());
}

QString NomiUnitiMostrati(const std::vector<std::string>& nomi)
{
    const QString congiunzione
        = QCoreApplication::translate("ElencoPartite", ElencoPartite::congiunzioneNomi());
    QStringList mostrati;
    for (const std::string& nome : nomi)
        mostrati << QString::fromStdString(Cp1252ToUtf8(nome));
    return mostrati.join(congiunzione);
}

QString TestoRiparazioneMostrato(EsitoRiparazione esito)
{
    switch (esito) {
    case EsitoRiparazione::NonDanneggiato:
        return QCoreApplication::translate(
            contesto, QT_TRANSLATE_NOOP("zarvo::TestiDelNucleo", "Il file non è danneggiato."));
    case EsitoRiparazione::NonRiparabile:
        return QCoreApplication::translate(
            contesto, QT_TRANSLATE_NOOP("zarvo::TestiDelNucleo", "Il file non può essere riparato."));
    case EsitoRiparazione::Riparato:
        return QCoreApplication::translate(contesto, QT_TRANSLATE_NOOP("zarvo::TestiDelNucleo", "Riparato."));
    case EsitoRiparazione::Nulla:
        break;
    }
    return {};
}

} // namespace zarvo

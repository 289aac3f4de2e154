/*
 * Each getter and setter opens a fresh QSettings for the Zarvo organisation and application and
 * reads or writes one key, so nothing is cached between calls. Readers check what they find and
 * fall back to a default: a speed not in the strip becomes 1, a zoom goes through
 * ScalaTavolo::zoomValido, an empty size becomes invalid, and lists lose blanks and repeats.
 */
#include "ImpostazioniZarvo.h"

#include "ScalaTavolo.h"
#include "StrisciaTempo.h"

#include <QFileInfo>
#include <algorithm>
#include <iterator>

namespace zarvo {

namespace {

const QString chiaveVelocita = QStringLiteral("Riproduzione/Velocita");
const QString chiaveRecenti = QStringLiteral("Partite/Recenti");
const QString chiaveComeLaVidi = QStringLiteral("Riproduzione/ComeLaVidi");
// Built from the shared section and key names as "section/key", the form QSettings uses for a key
// inside an INI group.
const QString chiaveLinguaScelta
    = QString::fromLatin1(sezioneLingua.data(), static_cast<qsizetype>(sezioneLingua.size()))
    + QLatin1Char('/')
    + QString::fromLatin1(chiaveLingua.data(), static_cast<qsizetype>(chiaveLingua.size()));
const QString chiaveZoom = QStringLiteral("Tavolo/Zoom");
const QString chiaveMisura = QStringLiteral("Tavolo/Misura");
const QString chiaveSchermoIntero = QStringLiteral("Tavolo/SchermoIntero");
const QString chiaveArchivioCondiviso = QStringLiteral("Archivio/Condiviso");
const QString chiaveCartelleArchivio = QStringLiteral("Archivio/Cartelle");

} // namespace

QSettings ImpostazioniZarvo()
{
    return QSettings(QStringLiteral("Zarvo"), QStringLiteral("Zarvo"));
}

double VelocitaSalvata()
{
    const double velocita = ImpostazioniZarvo().value(chiaveVelocita, 1.0).toDouble();
    // Exact comparison with the strip's speeds: a stored 1.5 is kept only if the strip lists 1.5
    // itself, and any other value, or none, gives 1.0.
    return std::ranges::find(StrisciaTempo::velocita, velocita) != std::end(StrisciaTempo::velocita)
        ? velocita
        : 1.0;
}

void SalvaVelocita(double fattore)
{
    ImpostazioniZarvo().setValue(chiaveVelocita, fattore);
}

bool ComeLaVidiSalvato()
{
    return ImpostazioniZarvo().value(chiaveComeLaVidi, false).toBool();
}

void SalvaComeLaVidi(bool attiva)
{
    ImpostazioniZarvo().setValue(chiaveComeLaVidi, attiva);
}

int ZoomSalvato()
{
    return ScalaTavolo::zoomValido(ImpostazioniZarvo().value(chiaveZoom, 100).toInt());
}

void SalvaZoom(int percento)
{
    ImpostazioniZarvo().setValue(chiaveZoom, percento);
}

QSize MisuraTavoloSalvata()
{
    const QSize misura = ImpostazioniZarvo().value(chiaveMisura).toSize();
    // A missing value gives an invalid QSize, and a zero width or height gives an empty one; both
    // come back as QSize().
    return misura.isValid() && !misura.isEmpty() ? misura : QSize();
}

void SalvaMisuraTavolo(QSize misura)
{
    ImpostazioniZarvo().setValue(chiaveMisura, misura);
}

bool SchermoInteroSalvato()
{
    return ImpostazioniZarvo().value(chiaveSchermoIntero, false).toBool();
}

void SalvaSchermoIntero(bool attivo)
{
    ImpostazioniZarvo().setValue(chiaveSchermoIntero, attivo);
}

QStringList PartiteRecenti()
{
    QStringList recenti = ImpostazioniZarvo().value(chiaveRecenti).toStringList();
    recenti.removeAll(QString());
    recenti.removeDuplicates();
    // Trims to the limit even when the file holds more.
    return recenti.mid(0, partiteRecentiMassime);
}

void RicordaPartita(const QString& percorso)
{
    // Using the absolute path makes the same file, reached by two relative paths, a single entry.
    const QString assoluto = QFileInfo(percorso).absoluteFilePath();
    QStringList recenti = PartiteRecenti();
    recenti.removeAll(assoluto);
    // Removed and then put first, so a file opened again moves to the top. With 10 already listed,
    // the new one makes 11, and the mid cut drops the oldest.
    recenti.prepend(assoluto);
    ImpostazioniZarvo().setValue(chiaveRecenti, recenti.mid(0, partiteRecentiMassime));
}

QStringList CartelleArchivio()
{
    QStringList cartelle = ImpostazioniZarvo().value(chiaveCartelleArchivio).toStringList();
    cartelle.removeAll(QString());
    cartelle.removeDuplicates();
    return cartelle;
}

void SalvaCartelleArchivio(const QStringList& cartelle)
{
    QSettings impostazioni = ImpostazioniZarvo();
    impostazioni.setValue(chiaveCartelleArchivio, cartelle);
    // sync writes the file now rather than at some later time.
    impostazioni.sync();
}

QByteArray GeometriaSalvata(const QString& finestra)
{
    // The window's name is the group, so finestra "A" reads "A/Geometria".
    return ImpostazioniZarvo().value(finestra + QStringLiteral("/Geometria")).toByteArray();
}

void SalvaGeometria(const QString& finestra, const QByteArray& geometria)
{
    ImpostazioniZarvo().setValue(finestra + QStringLiteral("/Geometria"), geometria);
}

SceltaLingua SceltaLinguaSalvata()
{
    return SceltaLinguaDaValore(ImpostazioniZarvo().value(chiaveLinguaScelta).toString().toStdString());
}

void SalvaSceltaLingua(SceltaLingua scelta)
{
    const std::string_view valore = ValoreSceltaLingua(scelta);
    ImpostazioniZarvo().setValue(
        chiaveLinguaScelta, QString::fromLatin1(valore.data(), static_cast<qsizetype>(valore.size())));
}

QString ArchivioCondivisoSalvato()
{
    return ImpostazioniZarvo().value(chiaveArchivioCondiviso).toString();
}

void SalvaArchivioCondiviso(const QString& indirizzo)
{
    // An empty address removes the key, so the reader gets an empty string again.
    if (indirizzo.isEmpty())
        ImpostazioniZarvo().remove(chiaveArchivioCondiviso);
    else
        ImpostazioniZarvo().setValue(chiaveArchivioCondiviso, indirizzo);
}

} // namespace zarvo

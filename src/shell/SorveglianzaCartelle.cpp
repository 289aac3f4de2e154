#include "SorveglianzaCartelle.h"

#include "log/CartellePartite.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <utility>

namespace zarvo {

SorveglianzaCartelle::SorveglianzaCartelle(QObject* genitore, int massimi)
    : QObject(genitore)
    , m_massimi(massimi)
{
    m_quiete.setSingleShot(true);
    m_quiete.setInterval(attesaQuiete);
    m_ripasso.setInterval(passoRipasso);
    connect(&m_quiete, &QTimer::timeout, this, &SorveglianzaCartelle::quiete);
    connect(&m_ripasso, &QTimer::timeout, this, &SorveglianzaCartelle::cambiate);
    connect(&m_sorvegliante, &QFileSystemWatcher::directoryChanged, this, &SorveglianzaCartelle::cambiata);
    connect(&m_sorvegliante, &QFileSystemWatcher::fileChanged, this, &SorveglianzaCartelle::cambiata);
}

void SorveglianzaCartelle::sorveglia(const QStringList& cartelle)
{
    // The same folders stay watched as they are: what changed in them since is watched already.
    if (cartelle == m_cartelle)
        return;
    m_cartelle = cartelle;
    if (!m_sorvegliati.isEmpty())
        m_sorvegliante.removePaths(QStringList(m_sorvegliati.begin(), m_sorvegliati.end()));
    m_sorvegliati.clear();
    m_ripasso.stop();
    for (const QString& cartella : cartelle)
        aggiungi(cartella);
}

void SorveglianzaCartelle::aggiungi(const QString& cartella)
{
    QStringList percorsi;
    const auto nuovo = [&](const QString& percorso) {
        if (!m_sorvegliati.contains(percorso))
            percorsi << percorso;
    };
    nuovo(cartella);
    // The same walk as the library's: links to folders followed, each folder once.
    const CartelleEsplorate esplorate = EsploraCartelle({QFile::encodeName(cartella).toStdString()});
    const auto trovato = [&](const std::string& percorso) {
        if (const QString nome = QFile::decodeName(percorso.c_str()); nome != cartella)
            nuovo(nome);
    };
    for (const std::string& sotto : esplorate.cartelle)
        trovato(sotto);
    for (const FileTrovato& partita : esplorate.partite)
        trovato(partita.percorso);
    const qsizetype posto = m_massimi - m_sorvegliati.size();
    if (percorsi.size() > posto) {
        // The folders first: they tell of new files; the files of the ones rewritten in place.
        std::stable_partition(
            percorsi.begin(), percorsi.end(), [](const QString& p) { return QFileInfo(p).isDir(); });
        percorsi.resize(std::max<qsizetype>(posto, 0));
        m_ripasso.start();
    }
    const QStringList rifiutati = percorsi.isEmpty() ? QStringList() : m_sorvegliante.addPaths(percorsi);
    for (const QString& percorso : percorsi)
        if (!rifiutati.contains(percorso))
            m_sorvegliati.insert(percorso);
    // A folder still to be made is looked at until it comes.
    if (!rifiutati.isEmpty() || !QFileInfo::exists(cartella))
        m_ripasso.start();
}

void SorveglianzaCartelle::cambiata(const QString& percorso)
{
    m_daRivedere.insert(percorso);
    m_quiete.start();
}

void SorveglianzaCartelle::quiete()
{
    for (const QString& percorso : std::exchange(m_daRivedere, {})) {
        const QFileInfo voce(percorso);
        if (voce.isDir()) {
            // It may hold new subfolders and files: they are watched too.
            aggiungi(percorso);
        } else if (m_sorvegliati.remove(percorso)) {
            // A file saved by renaming another over it is a new file to watch.
            m_sorvegliante.removePath(percorso);
            if (voce.exists())
                aggiungi(percorso);
        }
    }
    emit cambiate();
}

} // namespace zarvo

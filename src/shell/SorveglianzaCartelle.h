#pragma once

#include <QFileSystemWatcher>
#include <QObject>
#include <QSet>
#include <QStringList>
#include <QTimer>

namespace zarvo {

// Tells when game files may have come, changed or gone under the library's
// folders: the folders, their subfolders and their game files are watched,
// and a burst of changes is told once, after a short quiet. What cannot be
// watched (a watch refused, the system's limit reached) is looked at again
// at a steady pace instead.
class SorveglianzaCartelle : public QObject
{
    Q_OBJECT

public:
    // The quiet after the last change, and the pace of the looks for what cannot be watched.
    static constexpr int attesaQuiete = 250;
    static constexpr int passoRipasso = 1500;
    // Watches this many paths at most, far below the usual limit of the system.
    static constexpr int pathMassimi = 8000;

    explicit SorveglianzaCartelle(QObject* genitore = nullptr, int massimi = pathMassimi);

    // Watches these folders, and no others; the same ones again change nothing.
    void sorveglia(const QStringList& cartelle);
    // False when some of them are only looked at again at a steady pace.
    bool tuttoSorvegliato() const { return !m_ripasso.isActive(); }

signals:
    void cambiate();

private:
    void aggiungi(const QString& cartella);
    void cambiata(const QString& percorso);
    void quiete();

    QFileSystemWatcher m_sorvegliante;
    QTimer m_quiete;
    QTimer m_ripasso;
    int m_massimi;
    QStringList m_cartelle;
    QSet<QString> m_sorvegliati;
    // What changed since the last quiet.
    QSet<QString> m_daRivedere;
};

} // namespace zarvo

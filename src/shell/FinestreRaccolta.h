#pragma once

#include <QObject>
#include <QRect>
#include <QString>
#include <functional>
#include <memory>
#include <string>

namespace zarvo {

class AperturaInPosto;
class FinestraArchivio;
class FinestraStatistiche;

// The windows over many games, "Statistiche" and "Archivio partite": each
// made the first time it is asked for, the statistics reading the library
// where it can, and a game chosen in the library opened in place.
class FinestreRaccolta : public QObject
{
    Q_OBJECT

public:
    // What the windows need of the panel: the user's name (Windows-1252,
    // read at start-up), the file of the game shown on the table, empty
    // while none is, and where the panel lies, which they open clear of.
    FinestreRaccolta(AperturaInPosto& apertura, std::function<std::string()> utente,
        std::function<QString()> partitaMostrata, std::function<QRect()> pannello);
    ~FinestreRaccolta() override;

    // The statistics, or brought back to the front; with a folder it reads that
    // one, otherwise the first time the shown game's, or with none the open
    // dialog's.
    void mostraStatistiche(const QString& cartella = {});
    // The library's window, or brought to the front; with a folder it adds
    // that one to the library, otherwise the first time it reads the
    // library's folders again, or gives an empty library the shown game's
    // folder, or "Le mie partite".
    void mostraArchivio(const QString& cartella = {});

    FinestraStatistiche* statistiche() const { return m_statistiche.get(); }
    FinestraArchivio* archivio() const { return m_archivio.get(); }

private:
    // Makes the statistics window the first time; true when it did.
    bool creaStatistiche();
    QString cartellaMostrata() const;

    AperturaInPosto& m_apertura;
    std::function<std::string()> m_utente;
    std::function<QString()> m_partitaMostrata;
    std::function<QRect()> m_pannello;
    std::unique_ptr<FinestraStatistiche> m_statistiche;
    std::unique_ptr<FinestraArchivio> m_archivio;
};

} // namespace zarvo

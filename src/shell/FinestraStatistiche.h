#pragma once

#include "stats/Figure.h"
#include "stats/Raccolta.h"

#include <QWidget>
#include <functional>
#include <memory>
#include <string>

class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTableWidget;
class QThread;

namespace zarvo {

class GraficoSerie;

// "Statistiche": the figures of every game saved in a folder, per player and
// per partnership, and the victory points game by game. The games are read
// on a thread of their own, so the replay goes on meanwhile; the window can
// stop the reading, and closing it does.
class FinestraStatistiche : public QWidget
{
    Q_OBJECT

public:
    // How the games are read; tests put one of their own.
    using Lettore = std::function<Raccolta(const std::vector<std::string>& percorsi,
        const Avanzamento& avanzamento, const std::atomic<bool>* annulla)>;
    // The folder dialog, given the folder it starts in; empty when cancelled.
    using SceltaCartella = std::function<QString(QWidget* finestra, const QString& cartella)>;

    // utente: the user's name, Windows-1252, whose records come first.
    explicit FinestraStatistiche(std::string utente, Lettore lettore = LeggiPartite);
    ~FinestraStatistiche() override;

    void impostaSceltaCartella(SceltaCartella scelta) { m_sceltaCartella = std::move(scelta); }

    // Reads the games of the folder, stopping any reading still going on;
    // given a file, the games of its folder.
    void leggi(const QString& cartella);
    // Reads the games another way (the library's list), named by descrizione
    // where the folder is shown; "Rileggi" reads them that way again.
    void leggiCon(Lettore lettore, const QString& descrizione);
    // Stops the reading; what was read so far is dropped.
    void annulla();

    bool inCorso() const { return m_thread != nullptr; }
    const QString& cartella() const { return m_cartella; }

signals:
    // A reading ended, whole or stopped.
    void letturaFinita();

protected:
    void closeEvent(QCloseEvent* evento) override;

private:
    struct Lavoro;

    void avanzamento(std::size_t fatti, std::size_t totale);
    void fine(const std::shared_ptr<Lavoro>& lavoro);
    void avvia(const std::vector<std::string>& percorsi, const Lettore& lettore);
    void mostraFigure(const QString& stato, const Raccolta& raccolta, const Figure& figure);
    // The victory points of the player chosen over the games, oldest first.
    void mostraGrafico();
    void ferma();
    void adattaLarghezza();

    std::string m_utente;
    Lettore m_lettore;
    SceltaCartella m_sceltaCartella;
    QString m_cartella;
    // How "Rileggi" reads again what was read last.
    std::function<void()> m_rilettura;
    // What the figures were made from, for the chart of any of their players.
    Raccolta m_raccolta;
    Figure m_figure;
    // The width the window last gave itself.
    int m_larghezzaPropria = 0;
    std::shared_ptr<Lavoro> m_lavoro;
    QThread* m_thread = nullptr;

    QLineEdit* m_percorso;
    QPushButton* m_scegli;
    QPushButton* m_rileggi;
    QProgressBar* m_barra;
    QPushButton* m_annulla;
    QLabel* m_stato;
    QTableWidget* m_giocatori;
    QTableWidget* m_coppie;
    QTableWidget* m_nonLetti;
    QComboBox* m_giocatoreGrafico;
    GraficoSerie* m_grafico;
};

} // namespace zarvo

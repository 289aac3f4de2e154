#pragma once

#include "engine/Ambiente.h"
#include "view/ModelloTavolo.h"

#include <QImage>
#include <QWidget>
#include <memory>

namespace zarvo {

class ScenaTavolo;
struct StatoGioco;

// The table window frmGioco: paints the core's table model (felt, labels,
// pictures, card sprites in stacking order, the windowed controls above
// them) and the frames of a card flight straight onto itself. The replay
// changes the model; aggiorna() makes the window show it.
class FinestraTavolo : public QWidget, public PittoreVolo
{
    Q_OBJECT

public:
    explicit FinestraTavolo(ModelloTavolo& modello, QWidget* parent = nullptr);
    // The same with the card deck read from another folder (a KDE "svg-*" deck).
    FinestraTavolo(ModelloTavolo& modello, const QString& cartellaMazzo, QWidget* parent = nullptr);
    ~FinestraTavolo() override;

    // Puts a strip under the table area, at the window's width and its own
    // height: the window grows by the strip.
    void aggiungiStriscia(QWidget* striscia);

    // The table area is scaled uniformly to the largest size that fits above
    // the strip, centred; the margin is the frame's wood.
    double scala() const;
    QRect areaTavolo() const;
    // A box of the table model (in table units) as the window shows it.
    QRect inFinestra(const QRect& tavolo) const;
    // The window's size that shows the table area at this scale, and the
    // scale a window of this size shows.
    QSize misuraPerScala(double scala) const;
    double scalaPerMisura(QSize misura) const;
    // What the window last took from the model, in table units.
    const ScenaTavolo& scena() const;

    // The size of a picture of the table at this scale.
    static QSize misuraImmagine(double scala);
    // The table area as the window shows it now, drawn afresh at this scale.
    QImage immagine(double scala) const;
    // The same for a model no window shows (covered for this state's chair when given).
    static QImage immagineDi(
        ModelloTavolo& modello, const StatoGioco* coperto, double scala, const QString& cartellaMazzo);

    // Repaints what changed in the model since the last call.
    void aggiorna();
    // The table as the viewer of this state saw it ("Come l'ho vista io"),
    // repainted at once; nullptr shows every card as the model has it.
    void copri(const StatoGioco* stato);

    void InizioVolo(int carta, double left, double top) override;
    void Fotogramma(double left, double top) override;
    void FineVolo() override;

    // How much painting the window has done, to check that a flight frame or
    // a small change repaints only a small part of it.
    struct Disegni
    {
        int volte = 0;
        QRegion ultimaRegione;
    };
    const Disegni& disegni() const;

Q_SIGNALS:
    // The sort buttons and "Ridisegna il tavolo"; the owner runs the operations.
    void ordinaPerValore();
    void ordinaPerSeme();
    // The close box: the table is the program's main view, so closing it
    // ends the program as the exit button does; the owner does that.
    void chiusuraRichiesta();
    // A game file dropped on the table; the owner opens it.
    void fileRilasciato(const QString& percorso);

protected:
    void paintEvent(QPaintEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;
    void dragEnterEvent(QDragEnterEvent* evento) override;
    void dropEvent(QDropEvent* evento) override;

private:
    // A table no one sees, at a fixed scale, to draw a picture.
    FinestraTavolo(
        ModelloTavolo& modello, const QString& cartellaMazzo, const StatoGioco* coperto, double scala);
    void creaComandi();
    void disegnaFigureComandi();
    // Lays out the strip and the table area for the window's size.
    void disponi();
    // A picture's felt and figures, drawn ahead of the painting, side by side.
    void preparaImmagine();

    class Privato;
    std::unique_ptr<Privato> d;
};

} // namespace zarvo

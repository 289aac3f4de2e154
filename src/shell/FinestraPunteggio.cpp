/*
 * Builds the modal score dialog from StatoGioco at fixed pixel positions. It shows a shadowed
 * title and a heading with the hand number or the final score. Below come a column of nine
 * captions and, for each side, nine values centred under "Gioco" and "Avversari". Row positions,
 * fonts, colours and value names come from RighePunteggio, and the numbers from ValoriPunteggio
 * for each side; both are indexed 0 to 8 alike. The OK button accepts the dialog, which is centred
 * on the screen once every label is placed.
 */
#include "FinestraPunteggio.h"

#include "Centratura.h"
#include "StilePunteggio.h"
#include "TestoSemplice.h"
#include "game/StatoGioco.h"

#include <QLabel>
#include <QPushButton>

namespace zarvo {

namespace {

// Centres of the two value columns, shared by their headings; xDidascalie is the captions' left
// edge instead.
constexpr int xGioco = 386;
constexpr int xAvversari = 506;
constexpr int xDidascalie = 96;
class CostruttorePunteggio
{
public:
    // m_finestra is the parent handed to every label; the builder holds no other state.
    explicit CostruttorePunteggio(QDialog* finestra)
        : m_finestra(finestra)
    { }

    // A label that sizes itself to its text, with its left edge at x.
    QLabel* etichetta(const QString& nome, const QString& testo, int x, int top, const QFont& carattere,
        const QColor& colore)
    {
        auto* label = EtichettaSemplice(testo, m_finestra);
        label->setObjectName(nome);
        label->setFont(carattere);
        QPalette colori = label->palette();
        colori.setColor(QPalette::WindowText, colore);
        label->setPalette(colori);
        label->adjustSize();
        label->move(x, top);
        return label;
    }

    // The same, centred on x.
    QLabel* centrata(const QString& nome, const QString& testo, int x, int top, const QFont& carattere,
        const QColor& colore)
    {
        // Sized to its text first, then moved left by half its width: a label 80 wide centred at
        // 386 starts at 346.
        QLabel* label = etichetta(nome, testo, x, top, carattere, colore);
        label->move(x - label->width() / 2, top);
        return label;
    }

private:
    QDialog* m_finestra;
};

} // namespace

FinestraPunteggio::FinestraPunteggio(const StatoGioco& stato, int Durata, QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(tr("Score"));
    setFixedSize(580, 517);
    setModal(true);
    QPalette colori = palette();
    colori.setColor(QPalette::Window, cremaPunteggio);
    setPalette(colori);
    setAutoFillBackground(true);

    CostruttorePunteggio crea(this);
    const QString titolo = tr("Riepilogo Punteggi");
    const QFont grande = FontPunteggio(24, true);
    // The shadow first, so the title lies on top of it.
    for (const bool ombra : {true, false}) {
        QLabel* label
            = crea.etichetta(ombra ? QStringLiteral("lblRiepilogoOmbra") : QStringLiteral("lblRiepilogo"),
                titolo, 0, 0, grande, ombra ? QColor(0x40, 0x40, 0x00) : QColor(0x80, 0x80, 0x00));
        label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        // Both copies get the same 275-pixel box with centred text, the shadow 2 pixels right and
        // down (166,16 against 164,14).
        label->setGeometry(ombra ? 166 : 164, ombra ? 16 : 14, 275, label->height());
    }

    const QFont intestazione = FontPunteggio(15.75, true);
    const QColor oliva(0xC0, 0xC0, 0x00);
    QString fase;
    // A hand before Durata shows its number, e.g. hand 3 of 10. Hand Durata shows the final
    // heading. Past Durata the heading stays empty.
    if (stato.ManoCorrente < Durata)
        fase = tr("Mano %1 di %2").arg(stato.ManoCorrente).arg(Durata);
    else if (stato.ManoCorrente == Durata)
        fase = tr("Punteggio finale.");
    crea.etichetta(QStringLiteral("lblFase"), fase, 56, 80, intestazione, oliva);
    crea.centrata(QStringLiteral("lblGioco"), tr("Gioco"), xGioco, 80, intestazione, oliva);
    crea.centrata(QStringLiteral("lblAvversari"), tr("Avversari"), xAvversari, 80, intestazione, oliva);

    const auto& righe = RighePunteggio();
    auto valori = [&](int lato) {
        // Side 0 is our side, with TotaleNoi and VictoryPointNoi; side 1 is the opponents', with
        // the Loro totals.
        const bool noi = lato == 0;
        return ValoriPunteggio(stato.Punteggio[static_cast<std::size_t>(lato)],
            noi ? stato.TotaleNoi : stato.TotaleLoro, noi ? stato.VictoryPointNoi : stato.VictoryPointLoro);
    };

    // The caption names count 1 to 9; the table and the values count 0 to 8.
    for (int indice = 1; indice <= 9; ++indice) {
        const RigaPunteggio& riga = righe[static_cast<std::size_t>(indice - 1)];
        crea.etichetta(QStringLiteral("lblRiepilogo%1").arg(indice), Didascalia(riga), xDidascalie, riga.top,
            FontPunteggio(15.75, riga.grassetto), riga.colore);
    }
    for (int lato = 0; lato < 2; ++lato) {
        const auto numeri = valori(lato);
        for (int indice = 1; indice <= 9; ++indice) {
            const RigaPunteggio& riga = righe[static_cast<std::size_t>(indice - 1)];
            // Each value label is named from its row's nomeValori followed by the side number, so
            // each row gives one name per side.
            crea.centrata(QStringLiteral("%1%2").arg(QLatin1String(riga.nomeValori)).arg(lato),
                QString::number(numeri[static_cast<std::size_t>(indice - 1)]),
                lato == 0 ? xGioco : xAvversari, riga.top, FontPunteggio(15.75, riga.grassetto),
                riga.coloreValori);
        }
    }

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("cmdChiudi"));
    ok->setGeometry(504, 464, 65, 41);
    ok->setFont(FontPunteggio(12, false));
    ok->setStyleSheet(QStringLiteral("QPushButton{background:%1;border:1px solid #808080}"
                                     "QPushButton:pressed{background:%2}")
                          .arg(cremaPunteggio.name(), cremaPunteggio.darker(110).name()));
    // The default button, so Enter closes the dialog too.
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    // Centred last, once the fixed size is set, so the centring uses the final size.
    CentraSulloSchermo(*this);
}

} // namespace zarvo

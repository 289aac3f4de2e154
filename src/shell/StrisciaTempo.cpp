#include "StrisciaTempo.h"

#include "MenuPartite.h"
#include "RevisioneMostrata.h"
#include "TestoSemplice.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHelpEvent>
#include <QIcon>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QToolButton>
#include <QToolTip>
#include <QVBoxLayout>
#include <functional>

namespace zarvo {

// The slider over the moves, with a tick at every hand start; a click on a tick goes to that hand.
class CursoreMosse : public QSlider
{
public:
    // Pixels on either side of a tick that still hit it, for both clicks and tooltips.
    static constexpr int vicinanzaTacca = 4;
    // Each lane of marks above the groove, one kind each.
    static constexpr int altezzaCorsia = 3;
    // Fixed height of the slider; the mark lanes are counted from its top edge.
    static constexpr int altezza = 30;

    explicit CursoreMosse(QWidget* parent)
        : QSlider(Qt::Horizontal, parent)
    {
        setObjectName(QStringLiteral("sldMosse"));
        setFocusPolicy(Qt::NoFocus);
        setFixedHeight(altezza);
        setToolTip(StrisciaTempo::tr(
            "Trascinare per scorrere le mosse; un clic su una tacca porta all'inizio di quella mano"));
    }

    // Move indices of the hand starts, replaced whole by impostaPartita.
    std::vector<int> tacche;
    // The marks, drawn above the groove as the hand starts are below it.
    std::vector<StrisciaTempo::Tacca> rilievi;
    // Set by the strip; while it is empty, clicks on ticks get the slider's ordinary handling.
    std::function<void(int)> taccaScelta;

    // Where a move lies along the groove, in the slider's pixels.
    int xDi(int mossa) const
    {
        QStyleOptionSlider opzioni;
        initStyleOption(&opzioni);
        // The handle's centre moves over the groove minus one handle width; half a handle is added
        // back to reach its centre.
        const QRect solco
            = style()->subControlRect(QStyle::CC_Slider, &opzioni, QStyle::SC_SliderGroove, this);
        const QRect maniglia
            = style()->subControlRect(QStyle::CC_Slider, &opzioni, QStyle::SC_SliderHandle, this);
        const int spazio = solco.width() - maniglia.width();
        // E.g. groove at x 0 and 200 wide, handle 10, range 0 to 100, move 50: span 190, position
        // 95, x = 0 + 5 + 95 = 100.
        return solco.x() + maniglia.width() / 2
            + QStyle::sliderPositionFromValue(minimum(), maximum(), mossa, spazio);
    }

protected:
    void paintEvent(QPaintEvent* evento) override
    {
        QSlider::paintEvent(evento);
        QPainter p(this);
        p.setPen(QColor(0x80, 0x00, 0x00));
        // Hand starts are short dark-red lines over the bottom 6 pixel rows.
        for (const int mossa : tacche) {
            const int x = xDi(mossa);
            p.drawLine(x, height() - 6, x, height() - 1);
        }
        for (const StrisciaTempo::Tacca& rilievo : rilievi) {
            const int x = xDi(rilievo.mossa);
            // Each mark is 3 pixels wide, centred on its move, in the lane row corsia * 3 from the
            // top.
            p.fillRect(x - 1, rilievo.corsia * altezzaCorsia, 3, altezzaCorsia, rilievo.colore);
        }
    }

    bool event(QEvent* evento) override
    {
        // The texts of all marks within reach of the pointer are joined, one per line; with none,
        // the slider's own tooltip is shown.
        if (evento->type() == QEvent::ToolTip) {
            auto* aiuto = static_cast<QHelpEvent*>(evento);
            QStringList testi;
            for (const StrisciaTempo::Tacca& rilievo : rilievi) {
                if (std::abs(xDi(rilievo.mossa) - aiuto->pos().x()) <= vicinanzaTacca)
                    testi << rilievo.testo;
            }
            if (!testi.isEmpty()) {
                QToolTip::showText(
                    aiuto->globalPos(), SuggerimentoSemplice(testi.join(QLatin1Char('\n'))), this);
                // Accepting the event keeps the slider's general tooltip from replacing the marks'
                // text.
                return true;
            }
        }
        return QSlider::event(evento);
    }

    void mousePressEvent(QMouseEvent* evento) override
    {
        QStyleOptionSlider opzioni;
        initStyleOption(&opzioni);
        const QRect maniglia
            = style()->subControlRect(QStyle::CC_Slider, &opzioni, QStyle::SC_SliderHandle, this);
        const int x = evento->position().toPoint().x();
        // A press on the handle always drags. Elsewhere, the first tick in reach, in list order,
        // takes the press, so the slider does not also step.
        if (!maniglia.contains(evento->position().toPoint()) && taccaScelta) {
            for (const int mossa : tacche) {
                if (std::abs(xDi(mossa) - x) <= vicinanzaTacca) {
                    taccaScelta(mossa);
                    return;
                }
            }
        }
        // No tick in reach: the slider's usual paging or jumping applies.
        QSlider::mousePressEvent(evento);
    }
};

namespace {

// One step button: its object name, its label, its untranslated tooltip and the command it emits.
struct Passo
{
    const char* nome;
    const char* testo;
    const char* suggerimento;
    ComandoNavigazione comando;
};

// The step buttons' tooltips, marked for the catalogue and translated where shown.
constexpr Passo passi[] = {
    {"cmdInizio", "|<", QT_TRANSLATE_NOOP("zarvo::StrisciaTempo", "Inizio della partita (Home)"),
        ComandoNavigazione::Inizio},
    {"cmdManoPrecedente", "<<<",
        QT_TRANSLATE_NOOP("zarvo::StrisciaTempo", "Inizio della mano precedente (Pag Su)"),
        ComandoNavigazione::ManoPrecedente},
    {"cmdTurnoPrecedente", "<<",
        QT_TRANSLATE_NOOP("zarvo::StrisciaTempo", "Inizio del turno precedente (Ctrl+Sinistra)"),
        ComandoNavigazione::TurnoPrecedente},
    {"cmdIndietro", "<", QT_TRANSLATE_NOOP("zarvo::StrisciaTempo", "Una mossa indietro (Sinistra)"),
        ComandoNavigazione::Indietro},
    {"cmdAvanti", ">", QT_TRANSLATE_NOOP("zarvo::StrisciaTempo", "Una mossa avanti, giocata (Destra)"),
        ComandoNavigazione::Avanti},
    {"cmdTurnoSuccessivo", ">>",
        QT_TRANSLATE_NOOP("zarvo::StrisciaTempo", "Inizio del turno successivo (Ctrl+Destra)"),
        ComandoNavigazione::TurnoSuccessivo},
    {"cmdManoSuccessiva", ">>>",
        QT_TRANSLATE_NOOP("zarvo::StrisciaTempo", "Inizio della mano successiva (Pag Giù)"),
        ComandoNavigazione::ManoSuccessiva},
    {"cmdFinePartita", ">|", QT_TRANSLATE_NOOP("zarvo::StrisciaTempo", "Fine della partita (Fine)"),
        ComandoNavigazione::Fine},
};

// Milliseconds of calm during a drag before the slider's value is asked for; each change restarts
// the wait.
constexpr int attesaTrascinamento = 30;

// These tooltip strings are chosen by offri according to whether the button is available.
constexpr const char* suggerimentoPunteggio
    = QT_TRANSLATE_NOOP("zarvo::StrisciaTempo", "Mostra di nuovo il punteggio dell'ultima mano finita (P)");
constexpr const char* suggerimentoRiepilogo = QT_TRANSLATE_NOOP(
    "zarvo::StrisciaTempo", "Il riepilogo della partita, mano per mano, dopo la prima mano finita (F2)");
constexpr const char* primaManoFinita
    = QT_TRANSLATE_NOOP("zarvo::StrisciaTempo", "Disponibile dopo la prima mano finita");
constexpr const char* riproduzioneFerma
    = QT_TRANSLATE_NOOP("zarvo::StrisciaTempo", "Disponibile quando le mosse non sono in corso");
// The speeds as the menu offers them, the decimal comma the language's.
constexpr const char* nomiVelocita[]
    = {QT_TRANSLATE_NOOP("zarvo::StrisciaTempo", "0,5\u00d7"), "1\u00d7", "2\u00d7", "4\u00d7"};
// Each speed factor needs a label: the combo pairs them by index.
static_assert(std::size(nomiVelocita) == std::size(StrisciaTempo::velocita));

// The strip is full: the review's two controls are pictures, named by their tooltips.
// A small card back, for the table shown as the viewer saw it.
QIcon iconaCoperta()
{
    QPixmap figura(14, 18);
    figura.fill(Qt::transparent);
    QPainter p(&figura);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QColor(0x80, 0x00, 0x00));
    p.setBrush(QColor(0xC0, 0x20, 0x20));
    // The half-pixel offset puts the 1-pixel outline on pixel centres, so it stays sharp.
    p.drawRoundedRect(QRectF(0.5, 0.5, 13, 17), 2, 2);
    p.setPen(QColor(0xFF, 0xFF, 0xFF, 0xA0));
    p.drawLine(3, 4, 10, 13);
    p.drawLine(10, 4, 3, 13);
    return QIcon(figura);
}

// Four corners of a screen, for the view menu: narrow, so the slider keeps its room.
QIcon iconaVista()
{
    QPixmap figura(14, 14);
    figura.fill(Qt::transparent);
    QPainter p(&figura);
    p.setPen(QPen(QColor(0x30, 0x30, 0x30), 2));
    for (const QPoint angolo : {QPoint(1, 1), QPoint(13, 1), QPoint(1, 13), QPoint(13, 13)}) {
        // Each corner's arms point inwards: from (13, 1) they run to (9, 1) and to (13, 5).
        const int x = angolo.x() == 1 ? 1 : -1;
        const int y = angolo.y() == 1 ? 1 : -1;
        p.drawLine(angolo, angolo + QPoint(4 * x, 0));
        p.drawLine(angolo, angolo + QPoint(0, 4 * y));
    }
    return QIcon(figura);
}

// The marks' ticks in their colours, for their list.
QIcon iconaRilievi()
{
    QPixmap figura(16, 16);
    figura.fill(Qt::transparent);
    QPainter p(&figura);
    const TipoRilievo tipi[] = {TipoRilievo::ScartoRegalato, TipoRilievo::ScartoUsato,
        TipoRilievo::MattaScartata, TipoRilievo::ChiusoConCarte};
    // Four 2 by 12 bars at x 1, 5, 9 and 13, one for each mark kind.
    for (int i = 0; i < 4; ++i)
        p.fillRect(1 + 4 * i, 2, 2, 12, ColoreRilievo(tipi[i]));
    return QIcon(figura);
}

// A button of text alone, as wide as its text and a little room: at 75 %
// the row has room left for where the replay stands.
QToolButton* compatto(QToolButton* pulsante)
{
    // The width is the text's advance plus 6 pixels, fixed, so the style's padding is ignored.
    pulsante->setFixedWidth(pulsante->fontMetrics().horizontalAdvance(pulsante->text()) + 6);
    return pulsante;
}

// Disables the button as well as explaining why, through the second tooltip.
void offri(QToolButton* pulsante, bool disponibile, const char* quando, const char* altrimenti)
{
    pulsante->setEnabled(disponibile);
    pulsante->setToolTip(StrisciaTempo::tr(disponibile ? quando : altrimenti));
}

} // namespace

StrisciaTempo::StrisciaTempo(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("strisciaTempo"));
    setFixedHeight(altezza);
    setAutoFillBackground(true);
    auto* righe = new QVBoxLayout(this);
    righe->setContentsMargins(4, 2, 4, 2);
    righe->setSpacing(0);
    // The slider forms the top row; the buttons go in a horizontal row below it.
    m_cursore = new CursoreMosse(this);
    righe->addWidget(m_cursore);
    auto* disposizione = new QHBoxLayout;
    disposizione->setSpacing(1);
    righe->addLayout(disposizione);
    // Kept so that aggiungiMenuVista can later append the view button at the end of this row.
    m_comandi = disposizione;

    // Makes a focusless tool button in the row; the order of the calls sets the order of the
    // buttons from left to right.
    const auto pulsante
        = [this, disposizione](const char* nome, const QString& testo, const QString& suggerimento) {
              auto* nuovo = new QToolButton(this);
              nuovo->setObjectName(QString::fromLatin1(nome));
              nuovo->setText(testo);
              nuovo->setToolTip(suggerimento);
              nuovo->setFocusPolicy(Qt::NoFocus);
              disposizione->addWidget(nuovo);
              return nuovo;
          };
    for (const Passo& passo : passi) {
        const ComandoNavigazione comando = passo.comando;
        // The command is captured by value; this-> is needed because the local named comando hides
        // the signal of the same name.
        connect(compatto(pulsante(passo.nome, QString::fromLatin1(passo.testo), tr(passo.suggerimento))),
            &QToolButton::clicked, this, [this, comando] { Q_EMIT this->comando(comando); });
    }

    // A tick click jumps at once, bypassing the drag timer.
    m_cursore->taccaScelta = [this](int mossa) { Q_EMIT salto(mossa); };
    m_raccolta.setSingleShot(true);
    m_raccolta.setInterval(attesaTrascinamento);
    connect(&m_raccolta, &QTimer::timeout, this, &StrisciaTempo::chiediSalto);
    // Changes made by the show methods are dropped here. During a drag each change restarts the
    // timer; clicks, page steps and wheel turns jump at once.
    connect(m_cursore, &QSlider::valueChanged, this, [this] {
        if (m_mostrando)
            return;
        if (m_cursore->isSliderDown())
            m_raccolta.start();
        else
            chiediSalto();
    });
    // On release any pending wait is cancelled and the final value is sent once.
    connect(m_cursore, &QSlider::sliderReleased, this, [this] {
        m_raccolta.stop();
        chiediSalto();
    });

    m_testo = EtichettaSemplice({}, this);
    m_testo->setObjectName(QStringLiteral("lblPosizioneMossa"));
    // Where the replay stands, centred in the room the buttons leave.
    m_testo->setAlignment(Qt::AlignCenter);
    // Stretch 1 gives the text all the spare room, so it stays centred between the buttons.
    disposizione->addWidget(m_testo, 1);

    m_velocita = new QComboBox(this);
    m_velocita->setObjectName(QStringLiteral("cmbVelocita"));
    m_velocita->setFocusPolicy(Qt::NoFocus);
    m_velocita->setToolTip(tr("Velocità delle pause della riproduzione"));
    for (std::size_t i = 0; i < std::size(velocita); ++i)
        m_velocita->addItem(tr(nomiVelocita[i]), velocita[i]);
    // Index 1 is the 1× speed.
    m_velocita->setCurrentIndex(1);
    // activated fires only on a user's choice, so mostraVelocita's setCurrentIndex sends nothing
    // back.
    connect(m_velocita, &QComboBox::activated, this,
        [this](int indice) { Q_EMIT velocitaScelta(m_velocita->itemData(indice).toDouble()); });
    disposizione->addWidget(m_velocita);

    m_comeLaVidi = new QCheckBox(this);
    m_comeLaVidi->setObjectName(QStringLiteral("chkComeLaVidi"));
    m_comeLaVidi->setIcon(iconaCoperta());
    m_comeLaVidi->setAccessibleName(tr("Come l'ho vista io"));
    m_comeLaVidi->setFocusPolicy(Qt::NoFocus);
    m_comeLaVidi->setToolTip(tr("Come l'ho vista io: le carte degli altri, il tallone e i pozzetti coperti, "
                                "come al tavolo (V)"));
    // toggled fires on setChecked too; the flag keeps mostraComeLaVidi from being echoed.
    connect(m_comeLaVidi, &QCheckBox::toggled, this, [this](bool attiva) {
        if (!m_mostrando)
            Q_EMIT comeLaVidiScelto(attiva);
    });
    disposizione->addWidget(m_comeLaVidi);

    m_punteggio = compatto(pulsante("cmdPunteggio", tr("Punteggio"), tr(suggerimentoPunteggio)));
    connect(
        m_punteggio, &QToolButton::clicked, this, [this] { Q_EMIT comando(ComandoNavigazione::Punteggio); });
    m_riepilogo = compatto(pulsante("cmdRiepilogoStriscia", tr("Riepilogo"), tr(suggerimentoRiepilogo)));
    connect(
        m_riepilogo, &QToolButton::clicked, this, [this] { Q_EMIT comando(ComandoNavigazione::Riepilogo); });
    // Sets the two buttons' state and tooltips from a default ManiDaMostrare before any game is
    // shown.
    mostraDisponibili({});
    QToolButton* revisione = pulsante("cmdRevisione", tr("Revisione"),
        tr("Revisione: gli scarti regalati o usati dagli avversari, le matte scartate, le chiusure subite "
           "con carte in mano (F5; N e Maiusc+N per passare dall'una all'altra)"));
    revisione->setIcon(iconaRilievi());
    connect(
        revisione, &QToolButton::clicked, this, [this] { Q_EMIT comando(ComandoNavigazione::Revisione); });
    QToolButton* partite = pulsante("cmdPartite", tr("Partite"),
        tr("Apri un'altra partita, una delle recenti, l'archivio o le statistiche"));
    // A click opens the menu straight away, with no separate arrow to press.
    partite->setPopupMode(QToolButton::InstantPopup);
    // The windows over all the saved games are in the games' menu: a button
    // each would take the slider's room.
    partite->setMenu(MenuPartite(partite,
        {.altra = [this] { Q_EMIT apriAltra(); },
            .recente = [this](const QString& percorso) { Q_EMIT recenteScelta(percorso); },
            .archivio = [this] { Q_EMIT comando(ComandoNavigazione::Archivio); },
            .statistiche = [this] { Q_EMIT comando(ComandoNavigazione::Statistiche); }}));
}

// Durata is the number of hands shown in the position text.
void StrisciaTempo::impostaPartita(int NumMosse, int Durata, const std::vector<int>& iniziMano)
{
    m_mosse = NumMosse;
    m_durata = Durata;
    // setRange can clamp the value and emit valueChanged, which must not become a jump.
    m_mostrando = true;
    m_cursore->setRange(0, NumMosse);
    m_mostrando = false;
    // The ticks are replaced whole, and update schedules the repaint.
    m_cursore->tacche = iniziMano;
    m_cursore->update();
}

void StrisciaTempo::mostra(int mossa, int mano)
{
    m_mostrando = true;
    // While the user holds the handle, it is not moved under them; the text still follows.
    if (!m_cursore->isSliderDown())
        m_cursore->setValue(mossa);
    m_mostrando = false;
    // E.g. "Mano 2 di 5 — Mossa 40 di 300".
    m_testo->setText(
        tr("Mano %1 di %2 \u2014 Mossa %3 di %4").arg(mano).arg(m_durata).arg(mossa).arg(m_mosse));
}

void StrisciaTempo::mostraVelocita(double fattore)
{
    // The factor is matched exactly against the items' data; a factor not in the list leaves the
    // selection as it is.
    const int indice = m_velocita->findData(fattore);
    if (indice >= 0)
        m_velocita->setCurrentIndex(indice);
}

void StrisciaTempo::mostraDisponibili(const ManiDaMostrare& mani)
{
    // The score needs a finished hand and no replay running. When a hand has finished, the tooltip
    // names the running replay as the reason; otherwise it names the first finished hand.
    offri(m_punteggio, mani.manoFinita && !mani.inRiproduzione, suggerimentoPunteggio,
        mani.manoFinita ? riproduzioneFerma : primaManoFinita);
    offri(m_riepilogo, mani.riepilogo, suggerimentoRiepilogo, primaManoFinita);
}

void StrisciaTempo::ridisegnaPosizione()
{
    // repaint paints immediately, unlike update, so the new position shows before control returns.
    m_testo->repaint();
    m_cursore->repaint();
}

void StrisciaTempo::mostraComeLaVidi(bool attiva)
{
    // Flagged so that the toggled handler does not emit the choice back.
    m_mostrando = true;
    m_comeLaVidi->setChecked(attiva);
    m_mostrando = false;
}

void StrisciaTempo::mostraRilievi(std::vector<Tacca> tacche)
{
    // The list is taken by value and moved in; update schedules the repaint.
    m_cursore->rilievi = std::move(tacche);
    m_cursore->update();
}

void StrisciaTempo::aggiungiMenuVista(QMenu* menu)
{
    auto* vista = new QToolButton(this);
    vista->setObjectName(QStringLiteral("cmdVista"));
    vista->setIcon(iconaVista());
    vista->setAccessibleName(tr("Vista"));
    // No padding and no menu arrow, so the icon fits the fixed 18 pixels.
    vista->setStyleSheet(
        QStringLiteral("QToolButton{padding:0}QToolButton::menu-indicator{image:none;width:0}"));
    vista->setFixedWidth(18);
    vista->setToolTip(tr("Schermo intero (F11), ingrandimento (Ctrl++, Ctrl+-, Ctrl+0) e immagine della "
                         "posizione (Ctrl+Maiusc+S, Ctrl+C)"));
    vista->setFocusPolicy(Qt::NoFocus);
    vista->setPopupMode(QToolButton::InstantPopup);
    vista->setMenu(menu);
    // Appended at the end of the button row; each call adds another button.
    m_comandi->addWidget(vista);
}

void StrisciaTempo::chiediSalto()
{
    // Sends the slider's current value, whether called from the timer, on release or directly.
    Q_EMIT salto(m_cursore->value());
}

} // namespace zarvo

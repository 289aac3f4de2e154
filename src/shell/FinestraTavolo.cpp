#include "FinestraTavolo.h"

#include "BarraTallone.h"
#include "Centratura.h"
#include "FileTrascinato.h"
#include "FinestraTavoloScena.h"
#include "GrigliaMosse.h"
#include "Immagini.h"
#include "MazzoCarte.h"
#include "base/Arrotonda.h"
#include "base/Cp1252.h"
#include "game/StatoGioco.h"

#include <QCloseEvent>
#include <QDropEvent>
#include <QMessageBox>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QTimer>

namespace zarvo {

namespace {

constexpr QSize areaCliente {1018, 743};

QString testoDi(const std::string& cp1252)
{
    return QString::fromStdString(Cp1252ToUtf8(cp1252));
}

QPushButton* pulsanteConFigura(QWidget* genitore, const char* nome, const QPixmap& figura)
{
    auto* pulsante = new QPushButton(genitore);
    pulsante->setObjectName(QLatin1String(nome));
    pulsante->setFocusPolicy(Qt::NoFocus);
    pulsante->setIcon(QIcon(figura));
    pulsante->setIconSize(figura.deviceIndependentSize().toSize());
    return pulsante;
}

void mostraPulsante(QPushButton* pulsante, const Pulsante& comando)
{
    pulsante->setGeometry(rettangoloDi(comando.posto));
    pulsante->setEnabled(comando.abilitato);
    const QString suggerimento = testoDi(comando.suggerimento);
    if (pulsante->toolTip() != suggerimento)
        pulsante->setToolTip(suggerimento);
    const QColor sfondo = QColor::fromRgb(comando.sfondo);
    const QString stile = QStringLiteral("QPushButton{background:%1;border:1px solid #808080;padding:0}"
                                         "QPushButton:pressed{background:%2}")
                              .arg(sfondo.name(), sfondo.darker(115).name());
    if (pulsante->styleSheet() != stile)
        pulsante->setStyleSheet(stile);
    pulsante->setVisible(comando.visibile);
}

} // namespace

class FinestraTavolo::Privato
{
public:
    Privato(ModelloTavolo& m, const QString& cartellaMazzo)
        : modello(m)
        , mazzo(cartellaMazzo)
    { }

    // The card drawn over the table during a flight.
    struct Volo
    {
        bool attivo = false;
        QPixmap figura;
        QRect posto;
    };

    ModelloTavolo& modello;
    MazzoCarte mazzo;
    ScenaTavolo scena;
    QPixmap sfondo;
    Aree areeDelloSfondo; // the outlines the felt picture was drawn with
    Volo volo;
    // The card in flight stays out of the table until the model has been
    // looked at after the flight: by then its sprite lies at the target.
    int cartaEsclusa = 0;
    // Whose chair the hidden places are hidden from; none shows them all.
    const StatoGioco* coperto = nullptr;
    std::string titolo;
    Disegni disegni;

    QPushButton* cmdSortAK = nullptr;
    QPushButton* cmdSortCP = nullptr;
    QPushButton* cmdClean = nullptr;
    BarraTallone* pbTallone = nullptr;
    GrigliaMosse* MSFGLog = nullptr;
};

FinestraTavolo::FinestraTavolo(ModelloTavolo& modello, QWidget* parent)
    : FinestraTavolo(modello, MazzoCarte::cartellaPredefinita(), parent)
{ }

FinestraTavolo::FinestraTavolo(ModelloTavolo& modello, const QString& cartellaMazzo, QWidget* parent)
    : QWidget(parent)
    , d(std::make_unique<Privato>(modello, cartellaMazzo))
{
    setFixedSize(areaCliente);
    // Every pixel comes from the felt picture: Qt need not clear anything first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAcceptDrops(true);
    modello.larghezzaFaccia = MazzoCarte::misura.width();
    modello.altezzaFaccia = MazzoCarte::misura.height();

    const qreal dpr = devicePixelRatioF();
    d->cmdSortAK = pulsanteConFigura(this, "cmdSortAK", immagini::facciataOrdinaValore(dpr));
    d->cmdSortCP = pulsanteConFigura(this, "cmdSortCP", immagini::facciataOrdinaSeme(dpr));
    d->cmdClean = pulsanteConFigura(this, "cmdClean", immagini::gomma(dpr));
    connect(d->cmdSortAK, &QPushButton::clicked, this, &FinestraTavolo::ordinaPerValore);
    connect(d->cmdSortCP, &QPushButton::clicked, this, &FinestraTavolo::ordinaPerSeme);
    connect(d->cmdClean, &QPushButton::clicked, this, [this] {
        aggiorna();
        update();
    });
    d->pbTallone = new BarraTallone(this);
    d->pbTallone->setObjectName(QStringLiteral("pbTallone"));
    d->MSFGLog = new GrigliaMosse(this);
    d->MSFGLog->setObjectName(QStringLiteral("MSFGLog"));

    CentraSulloSchermo(*this);

    if (d->mazzo.avvisoDovuto()) {
        // After the window has appeared, and without blocking the replay.
        QTimer::singleShot(0, this, [this] {
            auto* avviso = new QMessageBox(QMessageBox::Warning, QStringLiteral("Zarvo"),
                QStringLiteral("Il mazzo di carte \"Tigullio International\" non si trova in %1.\n"
                               "Installare il pacchetto kdegames-card-data-kf5 per vedere le carte "
                               "disegnate; intanto le carte sono mostrate in forma semplice.")
                    .arg(d->mazzo.cartella()),
                QMessageBox::Ok, this);
            avviso->setObjectName(QStringLiteral("avvisoMazzo"));
            avviso->setAttribute(Qt::WA_DeleteOnClose);
            avviso->setWindowModality(Qt::NonModal);
            avviso->show();
        });
    }
    aggiorna();
}

FinestraTavolo::~FinestraTavolo() = default;

void FinestraTavolo::aggiorna()
{
    const ModelloTavolo& modello = d->modello;
    if (!d->volo.attivo)
        d->cartaEsclusa = 0;
    const Copertura copertura = d->coperto ? Copertura::DallaSedia(*d->coperto, modello) : Copertura();
    const QRegion cambiata = d->scena.fotografa(modello, d->cartaEsclusa, copertura);
    if (modello.aree != d->areeDelloSfondo) {
        d->sfondo = QPixmap();
        update();
    } else if (!cambiata.isEmpty()) {
        update(cambiata);
    }

    if (modello.titolo != d->titolo) {
        d->titolo = modello.titolo;
        setWindowTitle(testoDi(modello.titolo));
    }
    mostraPulsante(d->cmdSortAK, modello.cmdSortAK);
    mostraPulsante(d->cmdSortCP, modello.cmdSortCP);
    mostraPulsante(d->cmdClean, modello.cmdClean);

    const Barra& barra = modello.pbTallone;
    d->pbTallone->setGeometry(rettangoloDi(barra.posto));
    d->pbTallone->imposta(barra.valore, QColor::fromRgb(barra.barra), QColor::fromRgb(barra.sfondo));
    const QString suggerimento = testoDi(barra.suggerimento);
    if (d->pbTallone->toolTip() != suggerimento)
        d->pbTallone->setToolTip(suggerimento);
    d->pbTallone->setVisible(barra.visibile);

    d->MSFGLog->setGeometry(rettangoloDi(modello.MSFGLog));
    d->MSFGLog->mostra(modello.righeLog, modello.colonneLog);
}

void FinestraTavolo::copri(const StatoGioco* stato)
{
    d->coperto = stato;
    aggiorna();
}

void FinestraTavolo::InizioVolo(int carta, double left, double top)
{
    if (carta < 1 || carta > ModelloTavolo::numeroCarte)
        return;
    // The card is drawn from its picture: it looks as the table shows it,
    // even where it starts partly outside the window.
    const Sprite& sprite = d->modello.imgC[static_cast<std::size_t>(carta)];
    Privato::Volo& volo = d->volo;
    volo.attivo = true;
    // Face down when it leaves a hidden place or joins one.
    const Figura figura = d->coperto
        ? Copertura::DallaSedia(*d->coperto, d->modello).figuraInVolo(*d->coperto, carta, sprite.figura)
        : sprite.figura;
    volo.figura = sprite.visibile ? pixmapDi(figura, d->mazzo, devicePixelRatioF()) : QPixmap();
    volo.posto = QRect(QPoint(arrotonda(left), arrotonda(top)), rettangoloDi(sprite.posto).size());
    d->cartaEsclusa = carta;
    aggiorna();
    update(volo.posto);
}

void FinestraTavolo::Fotogramma(double left, double top)
{
    Privato::Volo& volo = d->volo;
    if (!volo.attivo)
        return;
    const QRect prima = volo.posto;
    volo.posto.moveTo(arrotonda(left), arrotonda(top));
    if (volo.posto != prima)
        update(QRegion(prima) + volo.posto);
}

void FinestraTavolo::FineVolo()
{
    Privato::Volo& volo = d->volo;
    if (!volo.attivo)
        return;
    volo.attivo = false;
    volo.figura = QPixmap();
    update(volo.posto);
}

const FinestraTavolo::Disegni& FinestraTavolo::disegni() const
{
    return d->disegni;
}

void FinestraTavolo::closeEvent(QCloseEvent* evento)
{
    // The window stays until the program ends; a hidden table would leave
    // the replay running where nobody can see it.
    evento->ignore();
    Q_EMIT chiusuraRichiesta();
}

void FinestraTavolo::dragEnterEvent(QDragEnterEvent* evento)
{
    if (!FileTrascinato(evento->mimeData()).isEmpty())
        evento->acceptProposedAction();
}

void FinestraTavolo::dropEvent(QDropEvent* evento)
{
    const QString percorso = FileTrascinato(evento->mimeData());
    if (percorso.isEmpty())
        return;
    evento->acceptProposedAction();
    Q_EMIT fileRilasciato(percorso);
}

void FinestraTavolo::aggiungiStriscia(QWidget* striscia)
{
    striscia->setParent(this);
    striscia->setGeometry(0, areaCliente.height(), areaCliente.width(), striscia->height());
    setFixedSize(areaCliente.width(), areaCliente.height() + striscia->height());
    striscia->show();
    CentraSulloSchermo(*this);
}

void FinestraTavolo::paintEvent(QPaintEvent* evento)
{
    const QRegion& regione = evento->region();
    ++d->disegni.volte;
    d->disegni.ultimaRegione = regione;

    const qreal dpr = devicePixelRatioF();
    if (d->sfondo.isNull() || d->sfondo.devicePixelRatio() != dpr) {
        d->areeDelloSfondo = d->modello.aree;
        d->sfondo = immagini::sfondoTavolo(d->areeDelloSfondo, dpr);
    }

    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.setRenderHint(QPainter::TextAntialiasing);
    for (const QRect& r : regione)
        p.drawPixmap(r, d->sfondo, QRectF(QPointF(r.topLeft()) * dpr, QSizeF(r.size()) * dpr));
    p.setClipRegion(regione);
    d->scena.dipingi(p, regione, d->mazzo, dpr);
    if (d->volo.attivo && !d->volo.figura.isNull() && regione.intersects(d->volo.posto))
        p.drawPixmap(d->volo.posto, d->volo.figura);
}

} // namespace zarvo

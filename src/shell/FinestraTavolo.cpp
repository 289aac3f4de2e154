#include "FinestraTavolo.h"

#include "BarraTallone.h"
#include "Centratura.h"
#include "FeltroTavolo.h"
#include "FileTrascinato.h"
#include "FinestraTavoloScena.h"
#include "GrigliaMosse.h"
#include "Immagini.h"
#include "MazzoCarte.h"
#include "Memoria.h"
#include "ScalaTavolo.h"
#include "TestoSemplice.h"
#include "base/Arrotonda.h"
#include "base/Cp1252.h"
#include "game/StatoGioco.h"

#include <QBackingStore>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDropEvent>
#include <QMessageBox>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QResizeEvent>
#include <QTimer>
#include <algorithm>
#include <cmath>

namespace zarvo {

namespace {

constexpr QSize areaCliente = ScalaTavolo::area;
// The frame of the felt, where the table area does not fill the window.
const QColor legno(0x74, 0x44, 0x1C);

QString testoDi(const std::string& cp1252)
{
    return QString::fromStdString(Cp1252ToUtf8(cp1252));
}

// The tooltips are the core's Italian words, marked for this window's catalogue.
QString suggerimentoDi(const std::string& cp1252)
{
    return QCoreApplication::translate("zarvo::FinestraTavolo", testoDi(cp1252).toUtf8().constData());
}

// The face is drawn for the scaled size, never stretched from another.
void impostaFigura(QPushButton* pulsante, const QPixmap& figura, double scala)
{
    pulsante->setIcon(QIcon(figura));
    const QSizeF misura = figura.deviceIndependentSize() * scala;
    pulsante->setIconSize(QSize(arrotonda(misura.width()), arrotonda(misura.height())));
}

void mostraPulsante(QPushButton* pulsante, const Pulsante& comando, const ScalaTavolo& scala)
{
    pulsante->setGeometry(scala.inFinestra(rettangoloDi(comando.posto)));
    pulsante->setEnabled(comando.abilitato);
    const QString suggerimento = suggerimentoDi(comando.suggerimento);
    if (pulsante->toolTip() != suggerimento)
        pulsante->setToolTip(suggerimento);
    const QColor sfondo = QColor::fromRgb(comando.sfondo);
    const QString stile = QStringLiteral("QPushButton{background:%1;border:%3px solid #808080;padding:0}"
                                         "QPushButton:pressed{background:%2}")
                              .arg(sfondo.name(), sfondo.darker(115).name())
                              .arg(std::max(1L, std::lround(scala.scala())));
    if (pulsante->styleSheet() != stile)
        pulsante->setStyleSheet(stile);
    pulsante->setVisible(comando.visibile);
}

} // namespace

class FinestraTavolo::Privato
{
public:
    Privato(ModelloTavolo& m, const QString& cartellaMazzo, const QWidget& finestra)
        : modello(m)
        , mazzo(cartellaMazzo)
        , feltro([this, &finestra] { return dprScena(finestra); })
    { }

    // The pixel ratio the table is drawn at: the screen's, scaled.
    qreal dprScena(const QWidget& finestra) const
    {
        return (dprFisso > 0 ? dprFisso : finestra.devicePixelRatioF()) * scala.scala();
    }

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
    FeltroTavolo feltro;
    Volo volo;
    const uchar* bufferVisto = nullptr; // the window buffer last given huge pages
    // The card in flight stays out of the table until the model has been
    // looked at after the flight: by then its sprite lies at the target.
    int cartaEsclusa = 0;
    // Whose chair the hidden places are hidden from; none shows them all.
    const StatoGioco* coperto = nullptr;
    std::string titolo;
    Disegni disegni;
    ScalaTavolo scala;
    QWidget* striscia = nullptr;
    // A picture is drawn at a ratio of its own, not the screen's.
    qreal dprFisso = 0;
    double scalaFigure = 1; // the scale the button faces were drawn for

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
    , d(std::make_unique<Privato>(modello, cartellaMazzo, *this))
{
    resize(areaCliente);
    setMinimumSize(areaCliente * ScalaTavolo::passiZoom.front() / 100);
    setAcceptDrops(true);
    creaComandi();
    CentraSulloSchermo(*this);

    if (d->mazzo.avvisoDovuto()) {
        // After the window has appeared, and without blocking the replay.
        QTimer::singleShot(0, this, [this] {
            auto* avviso = new QMessageBox(QMessageBox::Warning, QStringLiteral("Zarvo"),
                tr("Il mazzo di carte \"Tigullio International\" non si trova in %1.\n"
                   "Installare il pacchetto kdegames-card-data-kf5 per vedere le carte "
                   "disegnate; intanto le carte sono mostrate in forma semplice.")
                    .arg(d->mazzo.cartella()),
                QMessageBox::Ok, this);
            avviso->setObjectName(QStringLiteral("avvisoMazzo"));
            RendiSemplice(*avviso);
            avviso->setAttribute(Qt::WA_DeleteOnClose);
            avviso->setWindowModality(Qt::NonModal);
            avviso->show();
        });
    }
    aggiorna();
}

FinestraTavolo::FinestraTavolo(
    ModelloTavolo& modello, const QString& cartellaMazzo, const StatoGioco* coperto, double scala)
    : QWidget(nullptr)
    , d(std::make_unique<Privato>(modello, cartellaMazzo, *this))
{
    d->coperto = coperto;
    d->dprFisso = 1;
    d->scala = ScalaTavolo::fissa(scala);
    resize(d->scala.areaInFinestra().size());
    creaComandi();
    aggiorna();
}

void FinestraTavolo::creaComandi()
{
    // Every pixel comes from the felt picture: Qt need not clear anything first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    d->modello.larghezzaFaccia = MazzoCarte::misura.width();
    d->modello.altezzaFaccia = MazzoCarte::misura.height();

    d->cmdSortAK = new QPushButton(this);
    d->cmdSortCP = new QPushButton(this);
    d->cmdClean = new QPushButton(this);
    for (auto [pulsante, nome] : {std::pair {d->cmdSortAK, "cmdSortAK"},
             std::pair {d->cmdSortCP, "cmdSortCP"}, std::pair {d->cmdClean, "cmdClean"}}) {
        pulsante->setObjectName(QLatin1String(nome));
        pulsante->setFocusPolicy(Qt::NoFocus);
    }
    d->scalaFigure = 0;
    disegnaFigureComandi();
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
    connect(&d->feltro, &FeltroTavolo::arrivato, this, qOverload<>(&QWidget::update));
}

void FinestraTavolo::disegnaFigureComandi()
{
    const double scala = d->scala.scala();
    if (scala == d->scalaFigure)
        return;
    d->scalaFigure = scala;
    const qreal dpr = d->dprScena(*this);
    impostaFigura(d->cmdSortAK, immagini::facciataOrdinaValore(dpr), scala);
    impostaFigura(d->cmdSortCP, immagini::facciataOrdinaSeme(dpr), scala);
    impostaFigura(d->cmdClean, immagini::gomma(dpr), scala);
}

QImage FinestraTavolo::immagineDi(
    ModelloTavolo& modello, const StatoGioco* coperto, double scala, const QString& cartellaMazzo)
{
    FinestraTavolo gemella(modello, cartellaMazzo, coperto, scala);
    gemella.preparaImmagine();
    QImage immagine(gemella.size(), QImage::Format_RGB32);
    immagine.fill(legno);
    gemella.render(&immagine);
    return immagine;
}

void FinestraTavolo::preparaImmagine()
{
    // The felt on the other cores while this one draws the cards from the
    // deck: the two are most of a picture's time.
    const qreal dpr = d->dprScena(*this);
    d->feltro.preparaAccanto(d->modello.aree, dpr, [&] {
        for (const ElementoScena& elemento : d->scena.elementi())
            if (elemento.tipo == ElementoScena::Tipo::Figura)
                pixmapDi(elemento.figura, d->mazzo, dpr);
    });
}

QSize FinestraTavolo::misuraImmagine(double scala)
{
    return ScalaTavolo::fissa(scala).areaInFinestra().size();
}

QImage FinestraTavolo::immagine(double scala) const
{
    return immagineDi(d->modello, d->coperto, scala, d->mazzo.cartella());
}

double FinestraTavolo::scala() const
{
    return d->scala.scala();
}

QRect FinestraTavolo::areaTavolo() const
{
    return d->scala.areaInFinestra();
}

QRect FinestraTavolo::inFinestra(const QRect& tavolo) const
{
    return d->scala.inFinestra(tavolo);
}

const ScenaTavolo& FinestraTavolo::scena() const
{
    return d->scena;
}

FinestraTavolo::~FinestraTavolo() = default;

void FinestraTavolo::aggiorna()
{
    const ModelloTavolo& modello = d->modello;
    if (!d->volo.attivo)
        d->cartaEsclusa = 0;
    const Copertura copertura = d->coperto ? Copertura::DallaSedia(*d->coperto, modello) : Copertura();
    const QRegion cambiata = d->scena.fotografa(modello, d->cartaEsclusa, copertura);
    if (modello.aree != d->feltro.aree()) {
        update();
    } else if (!cambiata.isEmpty()) {
        update(d->scala.daRidisegnare(cambiata));
    }

    if (modello.titolo != d->titolo) {
        d->titolo = modello.titolo;
        setWindowTitle(TitoloSemplice(testoDi(modello.titolo)));
    }
    const ScalaTavolo& scala = d->scala;
    mostraPulsante(d->cmdSortAK, modello.cmdSortAK, scala);
    mostraPulsante(d->cmdSortCP, modello.cmdSortCP, scala);
    mostraPulsante(d->cmdClean, modello.cmdClean, scala);

    const Barra& barra = modello.pbTallone;
    d->pbTallone->setGeometry(scala.inFinestra(rettangoloDi(barra.posto)));
    d->pbTallone->imposta(barra.valore, QColor::fromRgb(barra.barra), QColor::fromRgb(barra.sfondo));
    const QString suggerimento = suggerimentoDi(barra.suggerimento);
    if (d->pbTallone->toolTip() != suggerimento)
        d->pbTallone->setToolTip(suggerimento);
    d->pbTallone->setVisible(barra.visibile);

    d->MSFGLog->impostaScala(scala.scala(), d->dprScena(*this));
    d->MSFGLog->setGeometry(scala.inFinestra(rettangoloDi(modello.MSFGLog)));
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
    volo.figura = sprite.visibile ? pixmapDi(figura, d->mazzo, d->dprScena(*this)) : QPixmap();
    volo.posto = QRect(QPoint(arrotonda(left), arrotonda(top)), rettangoloDi(sprite.posto).size());
    d->cartaEsclusa = carta;
    aggiorna();
    update(d->scala.daRidisegnare(volo.posto));
}

void FinestraTavolo::Fotogramma(double left, double top)
{
    Privato::Volo& volo = d->volo;
    if (!volo.attivo)
        return;
    const QRect prima = volo.posto;
    volo.posto.moveTo(arrotonda(left), arrotonda(top));
    if (volo.posto != prima)
        update(d->scala.daRidisegnare(QRegion(prima) + volo.posto));
}

void FinestraTavolo::FineVolo()
{
    Privato::Volo& volo = d->volo;
    if (!volo.attivo)
        return;
    volo.attivo = false;
    volo.figura = QPixmap();
    update(d->scala.daRidisegnare(volo.posto));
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
    d->striscia = striscia;
    striscia->setParent(this);
    setMinimumSize(minimumWidth(), minimumHeight() + striscia->height());
    resize(misuraPerScala(1));
    disponi();
    striscia->show();
    CentraSulloSchermo(*this);
}

QSize FinestraTavolo::misuraPerScala(double scala) const
{
    const QSize area = ScalaTavolo::fissa(scala).areaInFinestra().size();
    return {area.width(), area.height() + (d->striscia ? d->striscia->height() : 0)};
}

double FinestraTavolo::scalaPerMisura(QSize misura) const
{
    return ScalaTavolo(QSize(misura.width(), misura.height() - (d->striscia ? d->striscia->height() : 0)))
        .scala();
}

void FinestraTavolo::resizeEvent(QResizeEvent* evento)
{
    QWidget::resizeEvent(evento);
    if (d->dprFisso == 0)
        disponi();
}

void FinestraTavolo::disponi()
{
    const int altezzaStriscia = d->striscia ? d->striscia->height() : 0;
    if (d->striscia)
        d->striscia->setGeometry(0, height() - altezzaStriscia, width(), altezzaStriscia);
    const ScalaTavolo scala(QSize(width(), height() - altezzaStriscia));
    if (scala.scala() == d->scala.scala() && scala.origine() == d->scala.origine())
        return;
    d->scala = scala;
    d->feltro.scalaCambiata();
    disegnaFigureComandi();
    aggiorna();
    update();
}

void FinestraTavolo::paintEvent(QPaintEvent* evento)
{
    const QRegion& regione = evento->region();
    ++d->disegni.volte;
    d->disegni.ultimaRegione = regione;

    const qreal dpr = d->dprFisso > 0 ? d->dprFisso : devicePixelRatioF();
    const qreal dprScena = d->dprScena(*this);
    const bool fisso = d->dprFisso > 0;
    // Each new size brings a new window buffer, not yet written to.
    if (QBackingStore* buffer = backingStore();
        buffer && buffer->paintDevice()->devType() == QInternal::Image) {
        const auto& immagine = *static_cast<const QImage*>(buffer->paintDevice());
        if (std::exchange(d->bufferVisto, immagine.constBits()) != immagine.constBits())
            ChiediPagineGrandi(immagine);
    }
    const QImage& feltroMostrato = d->feltro.daDipingere(d->modello.aree, dpr, dprScena, fisso);
    // Felt pixels per device pixel: 1 but while another scale's felt stands in.
    const qreal feltro = feltroMostrato.devicePixelRatio() / dprScena;

    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.setRenderHint(QPainter::TextAntialiasing);
    // The felt picture is drawn for the scaled size: one of its pixels to each device pixel.
    const QRect area = d->scala.areaInFinestra();
    // A stand-in felt is there for a moment only: drawn fast rather than smooth.
    if (feltro != 1)
        p.setRenderHint(QPainter::SmoothPixmapTransform, false);
    for (const QRect& r : regione) {
        const QRect dentro = r & area;
        if (dentro != r)
            p.fillRect(r, legno);
        if (!dentro.isEmpty())
            p.drawImage(dentro, feltroMostrato,
                QRectF(QPointF(dentro.topLeft() - area.topLeft()) * dpr * feltro,
                    QSizeF(dentro.size()) * dpr * feltro));
    }
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // Whatever the window's shape, the table shows as it does at its own: a
    // card laid past the table's edge stays under the frame.
    p.setClipRegion(regione & area);
    p.translate(d->scala.origine());
    p.scale(d->scala.scala(), d->scala.scala());
    const QRegion inTavolo = d->scala.inTavolo(regione);
    d->scena.dipingi(p, inTavolo, d->mazzo, dprScena);
    if (d->volo.attivo && !d->volo.figura.isNull() && inTavolo.intersects(d->volo.posto))
        p.drawPixmap(d->volo.posto, d->volo.figura);
}

} // namespace zarvo

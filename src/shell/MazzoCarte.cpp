/*
 * Gives the table its card faces and backs as pixmaps, rendered from a KDE SVG card deck when one
 * is installed. The deck folder's index.desktop names the SVG. Its renderer is parsed once per
 * folder and shared by every MazzoCarte through a static table. Each object keeps rendered cards
 * in m_cache by element name, card size and device pixel ratio, holding on to the last two ratios
 * only. When the deck or an element is missing, semplice paints a plain card with rank and suit
 * letter, or a coloured back.
 */
#include "MazzoCarte.h"

#include "view/ElementiMazzo.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QPainter>
#include <QSet>
#include <QSettings>
#include <QStandardPaths>
#include <QSvgRenderer>

namespace zarvo {

namespace {

constexpr int carteDiUnSeme = 13;

const char* const semi[] = {"heart", "diamond", "club", "spade"};
// The suit letters the game's card texts use: cuori, quadri, fiori, picche.
const char* const lettereSemi[] = {"c", "q", "f", "p"};

const QString cartellaDelMazzo = QStringLiteral("carddecks/svg-tigullio-international");

// The SVG file a KDE deck folder names in its index.desktop ("SVG=..." of [KDE Backdeck]).
QString fileDelMazzo(const QString& cartella)
{
    const QString indice = QDir(cartella).filePath(QStringLiteral("index.desktop"));
    if (!QFile::exists(indice))
        return {};
    // IniFormat reads the desktop file's [KDE Backdeck] group; the SVG name is taken relative to
    // the deck folder.
    const QString svg
        = QSettings(indice, QSettings::IniFormat).value(QStringLiteral("KDE Backdeck/SVG")).toString();
    return svg.isEmpty() ? QString() : QDir(cartella).filePath(svg);
}

// A deck's drawing is parsed once per process, however many windows show it.
std::shared_ptr<QSvgRenderer> disegnoDelMazzo(const QString& cartella)
{
    static QHash<QString, std::shared_ptr<QSvgRenderer>> caricati;
    const auto trovato = caricati.constFind(cartella);
    if (trovato != caricati.constEnd())
        return *trovato;
    std::shared_ptr<QSvgRenderer> svg;
    const QString file = fileDelMazzo(cartella);
    if (!file.isEmpty() && QFile::exists(file)) {
        svg = std::make_shared<QSvgRenderer>(file);
        if (!svg->isValid())
            svg.reset();
    }
    // A folder whose SVG is missing or invalid is stored with a null renderer, so later windows do
    // not look for it again.
    caricati.insert(cartella, svg);
    return svg;
}

QString testoValore(int valore)
{
    // 1, 11, 12 and 13 become A, J, Q and K; any other number is written as digits.
    switch (valore) {
    case 1:
        return QStringLiteral("A");
    case 11:
        return QStringLiteral("J");
    case 12:
        return QStringLiteral("Q");
    case 13:
        return QStringLiteral("K");
    default:
        return QString::number(valore);
    }
}

} // namespace

QString MazzoCarte::cartellaPredefinita()
{
    // Looks for the deck directory in each generic data location in QStandardPaths order.
    const QString trovata = QStandardPaths::locate(
        QStandardPaths::GenericDataLocation, cartellaDelMazzo, QStandardPaths::LocateDirectory);
    // Not installed: the name the warning gives is the folder looked for.
    return trovata.isEmpty() ? cartellaDelMazzo : trovata;
}

MazzoCarte::MazzoCarte(const QString& cartella)
    : m_cartella(cartella)
    , m_svg(disegnoDelMazzo(cartella))
{ }

MazzoCarte::~MazzoCarte() = default;

bool MazzoCarte::caricato() const
{
    return m_svg != nullptr;
}

bool MazzoCarte::avvisoDovuto() const
{
    // Static, so the warning for a missing deck is due once per folder per process, across all
    // windows.
    static QSet<QString> avvisate;
    if (caricato() || avvisate.contains(m_cartella))
        return false;
    avvisate.insert(m_cartella);
    return true;
}

QString MazzoCarte::elementoFaccia(int indice)
{
    const std::string_view elemento = ElementoFaccia(indice);
    return QString::fromLatin1(elemento.data(), static_cast<qsizetype>(elemento.size()));
}

QString MazzoCarte::elementoDorso(int indice)
{
    const std::string_view elemento = ElementoDorso(indice);
    return QString::fromLatin1(elemento.data(), static_cast<qsizetype>(elemento.size()));
}

QPixmap MazzoCarte::faccia(int indice, qreal dpr)
{
    return carta(elementoFaccia(indice), dpr);
}

QPixmap MazzoCarte::dorso(int indice, qreal dpr)
{
    return carta(elementoDorso(indice), dpr);
}

QPixmap MazzoCarte::carta(const QString& elemento, qreal dpr)
{
    // A window being resized asks for many sizes in turn: the last two are
    // worth keeping, so that a zoom step back finds its cards drawn.
    if (dpr != m_dprRecenti[0]) {
        if (dpr != m_dprRecenti[1]) {
            const qreal vecchia = m_dprRecenti[1];
            m_cache.removeIf(
                [vecchia](const auto& voce) { return voce.value().devicePixelRatio() == vecchia; });
        }
        m_dprRecenti = {dpr, m_dprRecenti[0]};
    }
    // Size and ratio are both in the key, so a card at a new size or ratio is drawn anew.
    const QString chiave
        = QStringLiteral("%1@%2x%3@%4").arg(elemento).arg(misura.width()).arg(misura.height()).arg(dpr);
    const auto trovata = m_cache.constFind(chiave);
    if (trovata != m_cache.constEnd())
        return *trovata;

    QPixmap figura;
    // The deck is used only when it loaded and has the element; otherwise the plain card is drawn.
    if (m_svg && !elemento.isEmpty() && m_svg->elementExists(elemento)) {
        figura = QPixmap(misura * dpr);
        figura.setDevicePixelRatio(dpr);
        figura.fill(Qt::transparent);
        QPainter p(&figura);
        p.setRenderHint(QPainter::Antialiasing);
        // The element is stretched over the card's logical size; the painter's device ratio turns
        // that into dpr times as many pixels.
        m_svg->render(&p, elemento, QRectF(QPointF(0, 0), QSizeF(misura)));
    } else {
        figura = semplice(elemento, dpr);
    }
    m_cache.insert(chiave, figura);
    return figura;
}

// A white card with its rank and suit letter, or a coloured back: enough to
// follow a game without the deck.
QPixmap MazzoCarte::semplice(const QString& elemento, qreal dpr) const
{
    QPixmap figura(misura * dpr);
    figura.setDevicePixelRatio(dpr);
    figura.fill(Qt::transparent);
    QPainter p(&figura);
    p.setRenderHint(QPainter::Antialiasing);
    // Inset by half a pixel so that the 1-pixel border falls on whole pixels.
    const QRectF bordo = QRectF(QPointF(0, 0), QSizeF(misura)).adjusted(0.5, 0.5, -0.5, -0.5);

    // Backs are the names ending in "_back": red when they start with "red", otherwise blue.
    if (elemento.endsWith(QLatin1String("_back"))) {
        const QColor colore
            = elemento.startsWith(QLatin1String("red")) ? QColor(0xB0, 0x18, 0x18) : QColor(0x1C, 0x3C, 0xA0);
        p.setPen(QPen(Qt::white, 3));
        p.setBrush(colore);
        p.drawRoundedRect(bordo.adjusted(1, 1, -1, -1), 5, 5);
        p.setPen(QPen(colore.lighter(140), 1));
        // Crossed diagonals at a step of 8 fill the back; the outer border is drawn after them, on
        // top.
        for (int d = -96; d < 71; d += 8) {
            p.drawLine(QPointF(d, 0), QPointF(d + 96, 96));
            p.drawLine(QPointF(d + 96, 0), QPointF(d, 96));
        }
        p.setPen(QPen(QColor(0x40, 0x40, 0x40), 1));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(bordo, 5, 5);
        return figura;
    }

    p.setPen(QPen(QColor(0x60, 0x60, 0x60), 1));
    p.setBrush(Qt::white);
    p.drawRoundedRect(bordo, 5, 5);

    QString valore;
    QString seme;
    bool rossa = elemento.startsWith(QLatin1String("red"));
    // The joker shows "Jolly" with no suit, its colour taken from the "red" prefix.
    if (elemento.endsWith(QLatin1String("_jocker"))) {
        valore = QStringLiteral("Jolly");
    } else {
        for (int s = 0; s < 4; ++s)
            if (elemento.endsWith(QLatin1Char('_') + QLatin1String(semi[s]))) {
                seme = QLatin1String(lettereSemi[s]);
                // Hearts and diamonds, the first two suits, are red; clubs and spades are black.
                rossa = s < 2;
            }
        // The rank is the part before the first underscore. It is compared with the same part of
        // each face name from 1 to 13, and testoValore turns the match into A, 2 to 10, J, Q or K;
        // no match leaves it empty.
        const QString nomeValore = elemento.section(QLatin1Char('_'), 0, 0);
        for (int v = 1; v <= carteDiUnSeme; ++v)
            if (elementoFaccia(v).section(QLatin1Char('_'), 0, 0) == nomeValore)
                valore = testoValore(v);
    }
    p.setPen(rossa ? QColor(0xC8, 0, 0) : QColor(0x10, 0x10, 0x10));
    QFont carattere(QStringLiteral("Arial"));
    carattere.setBold(true);
    carattere.setPixelSize(15);
    p.setFont(carattere);
    p.drawText(QRectF(4, 3, 40, 17), Qt::AlignLeft | Qt::AlignTop, valore);
    p.drawText(QRectF(4, 18, 40, 17), Qt::AlignLeft | Qt::AlignTop, seme);
    // The centre text shrinks past two characters: "10c" or "Jolly" at 18 pixels, "Kp" at 28.
    carattere.setPixelSize(valore.size() > 2 ? 18 : 28);
    p.setFont(carattere);
    p.drawText(QRectF(0, 30, 71, 40), Qt::AlignCenter, valore + seme);
    return figura;
}

} // namespace zarvo

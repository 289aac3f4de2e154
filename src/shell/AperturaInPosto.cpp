#include "AperturaInPosto.h"

#include "ImpostazioniZarvo.h"
#include "PartiteVicine.h"
#include "TestiDelNucleo.h"

#include <QFile>
#include <QFileInfo>
#include <QKeySequence>
#include <QShortcut>
#include <QWidget>
#include <utility>

namespace zarvo {

AperturaInPosto::AperturaInPosto(QObject* genitore, Ambiente& ambiente, Pannello pannello)
    : QObject(genitore)
    , m_ambiente(ambiente)
    , m_pannello(std::move(pannello))
    , m_vicine(PartitaVicina)
{ }

void AperturaInPosto::apri(const QString& percorso, Vicine vicine)
{
    if (m_pannello.senzaPartita()) {
        m_pannello.apriPrima(percorso);
        // The first game too has the neighbours it was opened among.
        if (!m_pannello.senzaPartita())
            m_vicine = vicine ? vicine : Vicine(PartitaVicina);
        return;
    }
    QMetaObject::invokeMethod(
        this, [this, percorso, vicine = std::move(vicine)] { apriOra(percorso, vicine); },
        Qt::QueuedConnection);
}

void AperturaInPosto::apriAltra()
{
    if (m_pannello.senzaPartita())
        return m_pannello.pulsanteApri();
    const QString scelto = m_pannello.scegli(QFileInfo(m_pannello.fileMostrato()).absolutePath());
    if (!scelto.isEmpty())
        apri(scelto);
}

void AperturaInPosto::apriVicina(int verso)
{
    if (m_pannello.senzaPartita())
        return;
    const QString vicina = m_vicine(m_pannello.fileMostrato(), verso);
    if (!vicina.isEmpty())
        apri(vicina, m_vicine);
}

void AperturaInPosto::creaTasti(QWidget* finestra)
{
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_O), finestra), &QShortcut::activated, this,
        &AperturaInPosto::apriAltra);
    connect(new QShortcut(QKeySequence(Qt::ALT | Qt::Key_PageDown), finestra), &QShortcut::activated, this,
        [this] { apriVicina(1); });
    connect(new QShortcut(QKeySequence(Qt::ALT | Qt::Key_PageUp), finestra), &QShortcut::activated, this,
        [this] { apriVicina(-1); });
}

void AperturaInPosto::comandiFiniti()
{
    // From the event loop: the command may have come from a window of the game.
    if (m_inAttesa)
        QMetaObject::invokeMethod(
            this,
            [this, richiesta = *std::exchange(m_inAttesa, std::nullopt)] {
                apriOra(richiesta.percorso, richiesta.vicine);
            },
            Qt::QueuedConnection);
}

void AperturaInPosto::apriOra(const QString& percorso, const Vicine& vicine)
{
    if (m_pannello.occupato()) {
        // Moves play, or a window of the game waits: they end first, as at the pause.
        m_inAttesa = Richiesta {percorso, vicine};
        m_pannello.ferma();
        return;
    }
    m_pannello.scelto(percorso);
    m_pannello.comando([&] {
        // Opened beside the game shown, which stays if the new one cannot be opened.
        auto nuova = std::make_unique<Sessione>(m_ambiente);
        const EsitoApertura esito = nuova->Apri(QFile::encodeName(percorso).toStdString());
        if (esito != EsitoApertura::Accettato)
            return m_pannello.avvisa(AvvisoAperturaMostrato(esito));
        RicordaPartita(percorso);
        m_vicine = vicine ? vicine : Vicine(PartitaVicina);
        m_pannello.mostra(std::move(nuova));
    });
}

} // namespace zarvo

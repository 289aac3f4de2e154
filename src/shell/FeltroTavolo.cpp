#include "FeltroTavolo.h"

#include "SfondoTavolo.h"

#include <QPromise>
#include <QThread>
#include <QThreadPool>
#include <algorithm>
#include <future>
#include <memory>

namespace zarvo {

namespace {

// One core fewer than the machine has: the repaints, or the cards, go on meanwhile.
int bandeAccanto()
{
    return std::max(1, QThread::idealThreadCount() - 1);
}

} // namespace

FeltroTavolo::FeltroTavolo(std::function<qreal()> dprScena)
    : m_dprScena(std::move(dprScena))
{
    m_rimandato.setSingleShot(true);
    m_rimandato.setInterval(150);
    connect(&m_rimandato, &QTimer::timeout, this, &FeltroTavolo::inizia);
    connect(&m_inArrivo, &QFutureWatcher<QImage>::finished, this, [this] {
        QFuture<QImage> futuro = m_inArrivo.future();
        if (!m_atteso || !futuro.isFinished() || futuro.resultCount() == 0)
            return;
        m_atteso = false;
        // A felt of outlines the table has changed since is no use.
        if (m_areeInArrivo == m_aree)
            m_feltro = futuro.takeResult();
        emit arrivato();
    });
}

const QImage& FeltroTavolo::daDipingere(const Aree& aree, qreal dprSchermo, qreal dprScena, bool fisso)
{
    if (m_riserva.isNull() || aree != m_aree || (fisso && m_feltro.devicePixelRatio() != dprScena)) {
        m_aree = aree;
        const int bande = QThread::idealThreadCount();
        m_feltro = immagini::immagineSfondoTavolo(m_aree, dprScena, bande);
        m_riserva = fisso || dprScena == dprSchermo
            ? m_feltro
            : immagini::immagineSfondoTavolo(m_aree, dprSchermo, bande);
    } else if (m_feltro.isNull() || m_feltro.devicePixelRatio() != dprScena) {
        m_feltro = dprScena == dprSchermo ? m_riserva : QImage();
        if (m_feltro.isNull() && !m_rimandato.isActive())
            m_rimandato.start();
    }
    return m_feltro.isNull() ? m_riserva : m_feltro;
}

void FeltroTavolo::preparaAccanto(const Aree& aree, qreal dpr, const std::function<void()>& intanto)
{
    auto feltro = std::async(std::launch::async,
        [aree, dpr] { return immagini::immagineSfondoTavolo(aree, dpr, bandeAccanto()); });
    intanto();
    m_aree = aree;
    m_feltro = feltro.get();
    m_riserva = m_feltro;
}

void FeltroTavolo::scalaCambiata()
{
    m_rimandato.start(); // from now: the size has not rested yet
}

void FeltroTavolo::inizia()
{
    const qreal dpr = m_dprScena();
    if (m_atteso || (!m_feltro.isNull() && m_feltro.devicePixelRatio() == dpr))
        return; // the felt that arrives asks for the next one if the scale moved on meanwhile
    m_atteso = true;
    m_areeInArrivo = m_aree;
    auto promessa = std::make_shared<QPromise<QImage>>();
    m_inArrivo.setFuture(promessa->future());
    QThreadPool::globalInstance()->start([promessa, aree = m_aree, dpr] {
        promessa->start();
        promessa->addResult(immagini::immagineSfondoTavolo(aree, dpr, bandeAccanto()));
        promessa->finish();
    });
}

} // namespace zarvo

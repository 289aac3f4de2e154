#pragma once

#include "base/ErrorReport.h"

#include <QWidget>
#include <memory>

class QPlainTextEdit;

namespace zarvo {

// frmErrore: the report of a failure, for the user to mail to the staff.
class FinestraErrore : public QWidget
{
    Q_OBJECT

public:
    FinestraErrore();

    void mostra(const QString& testo);
    QString testo() const;

private:
    QPlainTextEdit* txtErrore;
};

// GestisciErrore for the desktop: the report goes into the one report
// window, made on the first failure and reused, and onto the clipboard.
class SegnalazioneErrori : public ErrorReport
{
public:
    void GestisciErrore(int posizione, std::string_view parametro, const RuntimeError& errore) override;

    // The report window, null before the first report.
    FinestraErrore* finestra() const { return m_finestra.get(); }

private:
    std::unique_ptr<FinestraErrore> m_finestra;
};

} // namespace zarvo

#pragma once

#include <functional>

class QLabel;
class QPushButton;
class QWidget;

namespace zarvo {

class ErrorReport;
struct Partita;

// The hidden part of the panel: the game saved in plain text, its deals
// saved, and a damaged game file repaired, each on the game open now.
class PulsantiEsportazione
{
public:
    // stato shows what the repair did.
    PulsantiEsportazione(
        QWidget& pannello, std::function<const Partita&()> partita, ErrorReport& report, QLabel& stato);

    QPushButton* cmdWrite = nullptr;
    QPushButton* cmdSalvaTalloni = nullptr;
    QPushButton* cmdRipara = nullptr;

private:
    void cmdRipara_Click();

    std::function<const Partita&()> m_partita;
    ErrorReport& m_report;
    QLabel& m_stato;
};

} // namespace zarvo

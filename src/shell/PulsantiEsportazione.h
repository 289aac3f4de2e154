#pragma once

#include <functional>
#include <string>

class QLabel;
class QPushButton;
class QWidget;

namespace zarvo {

class ErrorReport;
struct Partita;

// The hidden part of the panel: the game open now saved in plain text, its
// deals saved, and the game file chosen last repaired (typically one just
// refused, which the game open is not).
class PulsantiEsportazione
{
public:
    // daRiparare gives the game file chosen last, its path as the system
    // has it; stato shows what the repair did, and to which file.
    PulsantiEsportazione(QWidget& pannello, std::function<const Partita&()> partita,
        std::function<std::string()> daRiparare, ErrorReport& report, QLabel& stato);

    QPushButton* cmdWrite = nullptr;
    QPushButton* cmdSalvaTalloni = nullptr;
    QPushButton* cmdRipara = nullptr;

private:
    void cmdRipara_Click();

    std::function<const Partita&()> m_partita;
    std::function<std::string()> m_daRiparare;
    ErrorReport& m_report;
    QLabel& m_stato;
};

} // namespace zarvo

#include "Porte.h"
#include "Vista.h"
#include "base/ErrorReport.h"

namespace zarvo {

namespace {

constexpr int posizioneLog = 131;
constexpr int numeroIcone = 8; // ILLog

} // namespace

void Vista::Log(const ModelloTesto& modello, int icona, std::string_view parte)
{
    Protetto(m_porte.report, posizioneLog, "", [&] {
        // A kind with no icon in the list is stored as 0: the row shows only its text.
        RigaLog& riga = m_modello.righeLog.emplace_back();
        riga.icona = icona >= 1 && icona <= numeroIcone ? icona : 0;
        riga.forma = &modello;
        Scrivi(riga.testo, modello, parte);
    });
}

void Vista::SvuotaLog()
{
    m_modello.righeLog.clear();
}

} // namespace zarvo

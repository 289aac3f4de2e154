#include "Porte.h"
#include "Vista.h"
#include "base/ErrorReport.h"

namespace zarvo {

namespace {

constexpr int posizioneLog = 131;
constexpr int numeroIcone = 8; // ILLog

} // namespace

void Vista::Log(std::string_view testo, int icona)
{
    Protetto(m_porte.report, posizioneLog, "", [&] {
        // A kind with no icon in the list is stored as 0: the row shows only its text.
        const int conIcona = icona >= 1 && icona <= numeroIcone ? icona : 0;
        m_modello.righeLog.push_back({std::string(testo), conIcona});
    });
}

void Vista::SvuotaLog()
{
    m_modello.righeLog.clear();
}

} // namespace zarvo

/*
 * Formats one report as text and records reports for the headless tools. CollectingErrorReport
 * stores each report before telling its listener, so the listener sees the stored copy.
 */
#include "ErrorReport.h"

#include <filesystem>
#include <system_error>

namespace zarvo {

std::string TestoSegnalazione(std::string_view nomeProgramma, const Segnalazione& segnalazione)
{
    const std::string riga = "========================";
    const std::string acapo = "\r\n";
    std::string testo;
    testo += riga + acapo;
    testo += "Applicativo: ";
    testo += nomeProgramma;
    testo += " (1.0)" + acapo;
    testo += "Posizione: " + std::to_string(segnalazione.posizione) + acapo;
    testo += "Numero: " + std::to_string(segnalazione.numero) + acapo;
    testo += "Descrizione: " + segnalazione.descrizione + acapo;
    testo += "Parametro: " + segnalazione.parametro + acapo;
    testo += riga;
    return testo;
}

std::string NomeProgramma()
{
    std::error_code errore;
    // The error_code overload does not throw, and any failure to read the link falls back to
    // "zarvo".
    const auto eseguibile = std::filesystem::read_symlink("/proc/self/exe", errore);
    if (errore)
        return "zarvo";
    // stem drops the directory and the last extension.
    return eseguibile.stem().string();
}

void CollectingErrorReport::GestisciErrore(
    int posizione, std::string_view parametro, const RuntimeError& errore)
{
    m_segnalazioni.push_back({posizione, errore.numero(), errore.descrizione(), std::string(parametro)});
    // The reference points into the vector and stays valid only until the next report grows it.
    if (m_ascoltatore)
        m_ascoltatore(m_segnalazioni.back());
}

} // namespace zarvo

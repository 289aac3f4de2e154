#pragma once

#include "RuntimeError.h"

#include <functional>
#include <new>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace zarvo {

// One report as the user gets it: where it happened and what went wrong.
struct Segnalazione
{
    int posizione = 0;
    int numero = 0;
    std::string descrizione;
    std::string parametro;

    bool operator==(const Segnalazione&) const = default;
};

// Where the core hands every failure; the window toolkit shows it, the
// headless tools collect it.
class ErrorReport
{
public:
    virtual ~ErrorReport() = default;
    virtual void GestisciErrore(int posizione, std::string_view parametro, const RuntimeError& errore) = 0;
};

// The seven lines joined by CR LF, with no line break after the last.
std::string TestoSegnalazione(std::string_view nomeProgramma, const Segnalazione& segnalazione);

// The running executable's name without its extension.
std::string NomeProgramma();

// Keeps every report in order and passes each one on as it arrives.
class CollectingErrorReport : public ErrorReport
{
public:
    using Ascoltatore = std::function<void(const Segnalazione&)>;

    CollectingErrorReport() = default;
    explicit CollectingErrorReport(Ascoltatore ascoltatore)
        : m_ascoltatore(std::move(ascoltatore))
    { }

    void GestisciErrore(int posizione, std::string_view parametro, const RuntimeError& errore) override;

    const std::vector<Segnalazione>& segnalazioni() const { return m_segnalazioni; }

private:
    Ascoltatore m_ascoltatore;
    std::vector<Segnalazione> m_segnalazioni;
};

} // namespace zarvo

namespace zarvo {

// Runs one procedure that has a position code: a run-time error it raises is
// handed to the report and the procedure ends there. Returns false then. The
// parameter may be a text or something that makes it, called only on failure.
template<typename Parametro, typename Procedura>
bool Protetto(ErrorReport& report, int posizione, Parametro&& parametro, Procedura&& procedura)
{
    const auto segnala = [&](const RuntimeError& errore) {
        if constexpr (std::is_invocable_v<Parametro>)
            report.GestisciErrore(posizione, parametro(), errore);
        else
            report.GestisciErrore(posizione, parametro, errore);
    };
    try {
        procedura();
        return true;
    } catch (const RuntimeError& errore) {
        segnala(errore);
    } catch (const std::bad_alloc&) {
        segnala(RuntimeError::memoriaEsaurita());
    }
    return false;
}

} // namespace zarvo

#pragma once

#include "base/Descrittore.h"

#include <string>
#include <string_view>

namespace zarvo {

// Writes a file through a temporary one in the same folder, renamed over the
// target only once everything is on disk: a failure never leaves a
// half-written file where a good one stood. Failures are run-time errors.
class ScritturaSicura
{
public:
    explicit ScritturaSicura(std::string destinazione);
    // The new file gets these permissions instead of the usual ones.
    ScritturaSicura(std::string destinazione, mode_t permessi);
    ~ScritturaSicura();
    ScritturaSicura(const ScritturaSicura&) = delete;
    ScritturaSicura& operator=(const ScritturaSicura&) = delete;

    void scrivi(std::string_view byte);
    void conferma();

private:
    void svuotaBuffer();

    std::string m_destinazione;
    std::string m_temporaneo;
    std::string m_buffer;
    Descrittore m_file;
};

} // namespace zarvo

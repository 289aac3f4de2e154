#pragma once

#include "engine/Ambiente.h"

namespace zarvo {

// The flight painter the replay is given before the table window exists:
// it hands the frames to the table window once there is one.
class PittoreTavolo : public PittoreVolo
{
public:
    void imposta(PittoreVolo* tavolo) { m_tavolo = tavolo; }

    void InizioVolo(int carta, double left, double top) override
    {
        if (m_tavolo)
            m_tavolo->InizioVolo(carta, left, top);
    }
    void Fotogramma(double left, double top) override
    {
        if (m_tavolo)
            m_tavolo->Fotogramma(left, top);
    }
    void FineVolo() override
    {
        if (m_tavolo)
            m_tavolo->FineVolo();
    }

private:
    PittoreVolo* m_tavolo = nullptr;
};

} // namespace zarvo

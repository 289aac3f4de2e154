#pragma once

// What the benchmarks of the viewer's windows share: the median of their
// timings, the verdict on a goal, and the wait for the event loop to get
// something done.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <vector>

namespace zarvo::misure {

inline double Mediana(std::vector<double> valori)
{
    std::sort(valori.begin(), valori.end());
    return valori[valori.size() / 2];
}

inline const char* Esito(bool raggiunto)
{
    return raggiunto ? "met" : "MISSED";
}

// Runs the event loop until fatto() holds or ms pass; whether it holds.
template<typename Fatto> bool Aspetta(Fatto fatto, int ms = 10'000)
{
    QElapsedTimer orologio;
    orologio.start();
    while (!fatto() && orologio.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    return fatto();
}

} // namespace zarvo::misure

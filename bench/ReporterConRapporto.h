#pragma once

#include <benchmark/benchmark.h>
#include <map>
#include <string>
#include <vector>

// Keeps each benchmark's mean time so that a benchmark can print the ratio
// of two of them at the end.
class ReporterConRapporto : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run>& esecuzioni) override
    {
        ConsoleReporter::ReportRuns(esecuzioni);
        for (const Run& esecuzione : esecuzioni)
            if (esecuzione.run_type == Run::RT_Iteration)
                m_tempi[esecuzione.benchmark_name()] = esecuzione.GetAdjustedRealTime();
    }

    double tempo(const std::string& nome) const
    {
        const auto trovato = m_tempi.find(nome);
        return trovato == m_tempi.end() ? 0.0 : trovato->second;
    }

private:
    std::map<std::string, double> m_tempi;
};

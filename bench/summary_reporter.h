#pragma once
// The console report, followed by the ratios between benchmarks of the same
// run that the speed and memory targets are stated in. A missed target's
// line ends in MISSED.

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <map>
#include <string>

class CSummaryReporter : public benchmark::ConsoleReporter {
public:
  // Colours only on a terminal, so logs stay plain text.
  CSummaryReporter() : ConsoleReporter(isatty(fileno(stdout)) ? OO_ColorTabular : OO_Tabular) {}
  void ReportRuns(const std::vector<Run>& runs) override;
  // Prints one line per target; gives false when a measured target is missed.
  bool PrintSummary() const;

private:
  void PrintYardsticks() const;
  double TimeOf(const std::string& name) const;
  double CounterOf(const std::string& name, const std::string& counter) const;

  std::map<std::string, double> m_milliseconds;
  std::map<std::string, std::map<std::string, double>> m_counters;
};

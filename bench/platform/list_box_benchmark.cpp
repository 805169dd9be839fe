// Rebuilding a list box of 10^5 lines (LB_RESETCONTENT, then 10^5
// LB_ADDSTRING through the message dispatch) against building the same 10^5
// strings. Both run in one process and the ratio is printed at the end; the
// rebuild is to stay within 20 times the cost of the strings.
//   QT_QPA_PLATFORM=offscreen quorvel_bench_platform

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QApplication>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/windows/controls.h"
#include "platform/windows/dialog.h"
#include "platform/core/messages.h"
#include "platform/core/resources.h"
#include "platform/core/styles.h"

namespace {

constexpr int LINE_COUNT = 100000;
constexpr double RATIO_LIMIT = 20.0;
constexpr int IDC_BENCH_LIST = 10;
constexpr UINT IDD_BENCH = 1;

constexpr DialogItemTemplate BENCH_ITEMS[] = {
    {IDC_BENCH_LIST, ControlClass::ListBox, "",
     WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | WS_TABSTOP | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT, 0, 7, 7, 142,
     178},
};
constexpr DialogTemplate BENCH_TEMPLATE = {
    .extended = true, .caption = "List Box Benchmark",
    .style = WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT, .exStyle = 0,
    .x = 0, .y = 0, .cx = 156, .cy = 192, .typeface = "MS Sans Serif", .pointSize = 8, .weight = 0, .italic = 0,
    .charset = 1, .helpId = 0, .items = BENCH_ITEMS,
};
constexpr DialogResource BENCH_DIALOGS[] = {{IDD_BENCH, &BENCH_TEMPLATE}};
const ApplicationResources BENCH_RESOURCES = {BENCH_DIALOGS, {}, {}, nullptr};

// A list line as the program writes one: the byte offset and an opcode's name.
std::string MakeLine(int i) {
  char line[64];
  std::snprintf(line, sizeof line, "%u. %s", static_cast<unsigned>(i * 5), (i % 3) ? "Draw absolute line" : "Fill");
  return line;
}

std::vector<std::string> MakeLines() {
  std::vector<std::string> lines;
  lines.reserve(LINE_COUNT);
  for (int i = 0; i < LINE_COUNT; ++i) lines.push_back(MakeLine(i));
  return lines;
}

void BM_BuildStrings(benchmark::State& state) {
  for (auto _ : state) {
    std::vector<std::string> lines = MakeLines();
    benchmark::DoNotOptimize(lines.data());
  }
  state.SetItemsProcessed(state.iterations() * LINE_COUNT);
}
BENCHMARK(BM_BuildStrings)->Unit(benchmark::kMillisecond);

class CBenchDlg : public CDialog {
public:
  CBenchDlg() : CDialog(IDD_BENCH) {}
  CListBox m_list;

protected:
  void DoDataExchange(CDataExchange* pDX) override { DDX_Control(pDX, IDC_BENCH_LIST, m_list); }
};

void BM_RebuildListBox(benchmark::State& state) {
  CBenchDlg dlg;
  if (!dlg.Create(IDD_BENCH)) {
    state.SkipWithError("the benchmark dialog could not be created");
    return;
  }
  const std::vector<std::string> lines = MakeLines();
  for (auto _ : state) {
    dlg.m_list.SendMessage(LB_RESETCONTENT);
    for (const std::string& line : lines) {
      dlg.m_list.SendMessage(LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(line.c_str()));
    }
    // The view lays the lines out once the event loop runs; that belongs to the cost.
    QCoreApplication::processEvents();
  }
  if (dlg.m_list.SendMessage(LB_GETCOUNT) != LINE_COUNT) state.SkipWithError("lines went missing");
  state.SetItemsProcessed(state.iterations() * LINE_COUNT);
}
BENCHMARK(BM_RebuildListBox)->Unit(benchmark::kMillisecond);

// Keeps each benchmark's time per iteration to print the ratio after the run.
class CRatioReporter : public benchmark::ConsoleReporter {
public:
  // Colours only on a terminal, so logs stay plain text.
  CRatioReporter() : ConsoleReporter(isatty(fileno(stdout)) ? OO_ColorTabular : OO_Tabular) {}
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (!run.error_occurred) m_times[run.benchmark_name()] = run.GetAdjustedRealTime();
    }
  }
  bool PrintRatio() const {
    const auto strings = m_times.find("BM_BuildStrings");
    const auto rebuild = m_times.find("BM_RebuildListBox");
    if (strings == m_times.end() || rebuild == m_times.end() || strings->second <= 0) return false;
    const double ratio = rebuild->second / strings->second;
    std::printf("\nList box rebuild of %d lines / building the strings: %.2f (limit %.0f): %s\n", LINE_COUNT, ratio,
                RATIO_LIMIT, ratio <= RATIO_LIMIT ? "within" : "OVER");
    return true;
  }

private:
  std::map<std::string, double> m_times;
};

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication qtApp(argc, argv);
  AfxSetResources(&BENCH_RESOURCES);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  CRatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  reporter.PrintRatio();
  return 0;
}

// Rebuilding a list box whose lines come from a line source, as the program
// does after every change (LB_SETCOUNT, the selection set again, the view
// painted), for a list of the most lines a list box holds against a list of
// ten. The view shows fewer than ten lines, so both paint a full view and the
// ratio shows what grows with the count. Both run in one process and the
// benchmarks' one reporter prints the ratio at the end; the huge list is to
// cost at most twice as much. The same benchmark runs on the Qt list and, as
// a Windows program, on the Win32 list (list_box_host_*.cpp).
//   QT_QPA_PLATFORM=offscreen quorvel_bench_platform

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

#include "platform/core/list_line_source.h"
#include "platform/core/messages.h"
#include "platform/core/resources.h"
#include "platform/core/styles.h"
#include "platform/windows/controls.h"
#include "platform/windows/dialog.h"
#include "list_box_host.h"
#include "summary_reporter.h"

namespace {

constexpr std::int32_t SMALL_COUNT = 10;
constexpr int IDC_BENCH_LIST = 10;
constexpr UINT IDD_BENCH = 1;

constexpr DialogItemTemplate BENCH_ITEMS[] = {
    {IDC_BENCH_LIST, ControlClass::ListBox, "",
     WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | WS_TABSTOP | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT, 0, 7, 7, 142,
     60},
};
constexpr DialogTemplate BENCH_TEMPLATE = {
    .extended = true, .caption = "List Box Benchmark",
    .style = WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT, .exStyle = 0,
    .x = 0, .y = 0, .cx = 156, .cy = 74, .typeface = "MS Sans Serif", .pointSize = 8, .weight = 0, .italic = 0,
    .charset = 1, .helpId = 0, .items = BENCH_ITEMS,
};
constexpr DialogResource BENCH_DIALOGS[] = {{IDD_BENCH, &BENCH_TEMPLATE}};
const ApplicationResources BENCH_RESOURCES = {BENCH_DIALOGS, {}, {}, nullptr};

// A list line as the program writes one: the byte offset and an opcode's name.
class CCommandLines : public CListLineSource {
public:
  std::string GetLineText(std::int32_t nLine) const override {
    char line[64];
    std::snprintf(line, sizeof line, "%lld. %s", static_cast<long long>(nLine) * 5,
                  (nLine % 3) ? "Draw absolute line" : "Fill");
    return line;
  }
};

class CBenchDlg : public CDialog {
public:
  CBenchDlg() : CDialog(IDD_BENCH) {}
  CListBox m_list;

protected:
  void DoDataExchange(CDataExchange* pDX) override { DDX_Control(pDX, IDC_BENCH_LIST, m_list); }
};

// The count of lines is the benchmark's argument; the selection goes near the
// end, so the view scrolls there as after a request that added lines.
void BM_RebuildListBox(benchmark::State& state) {
  const auto nCount = static_cast<std::int32_t>(state.range(0));
  CBenchDlg dlg;
  CCommandLines lines;
  if (!dlg.Create(IDD_BENCH) || !dlg.m_list.SetLineSource(&lines)) {
    state.SkipWithError("the benchmark dialog could not be created");
    return;
  }
  for (auto _ : state) {
    dlg.m_list.SendMessage(LB_SETCOUNT, static_cast<WPARAM>(nCount));
    dlg.m_list.SendMessage(LB_SETCURSEL, static_cast<WPARAM>(nCount - 2));
    PaintListNow(dlg.m_list);
  }
  if (dlg.m_list.SendMessage(LB_GETCOUNT) != nCount) state.SkipWithError("lines went missing");
}
BENCHMARK(BM_RebuildListBox)->Arg(SMALL_COUNT)->Arg(MAX_LIST_LINES)->Unit(benchmark::kMicrosecond);

}  // namespace

int RunListBoxBenchmarks(int argc, char** argv) {
  AfxSetResources(&BENCH_RESOURCES);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  CSummaryReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  reporter.PrintSummary();
  return 0;
}

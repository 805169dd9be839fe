#include "summary_reporter.h"

#include <cmath>
#include <cstdio>

#include "run_platform.h"

namespace {

struct Target {
  const char* what;
  const char* numerator;
  const char* denominator;
  double limit;
};

const Target RATIO_TARGETS[] = {
    {"load + save of 64 MiB / plain buffered copy", "BM_LoadAndSave/67108864", "BM_PlainCopy/67108864", 3.0},
    {"load + save of 64 MiB / the copy made durable", "BM_LoadAndSave/67108864", "BM_PlainCopyDurable/67108864",
     3.0},
    {"repeat 10^6 fills / repeat 10^5 fills", "BM_RepeatFill/1000000", "BM_RepeatFill/100000", 15.0},
    {"repeat 10^6 fills / load 10^6 fills", "BM_RepeatFill/1000000", "BM_LoadFills/1000000", 3.0},
    {"repeat 10^6 fills with progress reports / without", "BM_RepeatFillWithProgress/1000000",
     "BM_RepeatFill/1000000", 1.05},
    {"repeat 10^6 runs of 4 commands / 10^6 fills", "BM_RepeatRunOfFour/1000000", "BM_RepeatFill/1000000", 5.0},
    // A walk from the first command would make the long list's lookups a hundred times dearer.
    {"scattered lookups in 4*10^6 commands / in 4*10^4", "BM_ScatteredLookups/4000000", "BM_ScatteredLookups/40000",
     10.0},
    {"first lookup of the middle after a copy / load", "BM_FirstLookupOfTheMiddleAfterACopy/4000000",
     "BM_LoadLookupFills/4000000", 0.25},
    // Drawing a picture costs a few times reading it into a list: at most
    // 0.114 ms a picture when loading one took about 0.017 ms.
    {"draw the collection / load it into lists", "BM_RenderCollection", "BM_LoadCollection", 7.0},
    // A keystroke's preview: its copies, a render with owners and marks, the
    // scaled image; well within a frame while a render takes a small part of one.
    {"preview update, 1,000 copies / one render of the picture", "BM_PreviewUpdateLargestPicture",
     "BM_RenderLargestPicture", 30.0},
    // All a selection change costs beyond the render is a few lookups and a
    // screen's marks, whatever the picture's length.
    {"selection change in 2*10^6 commands / one render of them", "BM_SelectionChangeInALargePicture",
     "BM_RenderTheLargePicture", 1.5},
    // quorvel-repeat without --dry-run asks for no preview: its request costs
    // clearly less than the request and the preview together.
    {"quorvel-repeat's request on a long run / with the preview", "BM_ToolRequestOnALongRun",
     "BM_ToolRequestWithItsPreview", 0.8},
    // A picture inside its game: the directory and the VOL record besides the bytes.
    {"every picture read out of its game / from files", "BM_ReadGamePictures", "BM_ReadPictureFiles", 2.0},
    // With the lock, the directories read afresh and the picture compared with the one last saved.
    {"a save into a game that waits for no other save / the durable save of the same picture to a file",
     "BM_SaveIntoGame", "BM_SavePictureFile", 1.1},
    // Both lists paint a full view, so the ratio shows what grows with the count.
    {"list box rebuild, most lines / ten lines", "BM_RebuildListBox/2147483647", "BM_RebuildListBox/10", 2.0},
    // An edit of a run costs about what a Repeat of it costs: both end in the same save.
    {"delete a run of 4 in the largest picture / Repeat it once", "BM_DeleteFour", "BM_RepeatOneCopyOfFour", 2.0},
    {"move a run of 4 in the largest picture / Repeat it once", "BM_MoveFour", "BM_RepeatOneCopyOfFour", 2.0},
    {"mirror a run of 4 in the largest picture / Repeat it once", "BM_MirrorFour", "BM_RepeatOneCopyOfFour", 2.0},
    {"copy and paste a run of 4 / Repeat it once", "BM_CopyAndPasteFour", "BM_RepeatOneCopyOfFour", 2.0},
};

// The most memory a loaded command may take, against the size of the command object.
constexpr double MEMORY_PER_COMMAND_LIMIT = 1.6;

}  // namespace

void CSummaryReporter::ReportRuns(const std::vector<Run>& runs) {
  for (const Run& run : runs) {
    // Of repeated rounds only their fastest, named "min", is reported here.
    const bool bFastestRound = run.run_type == Run::RT_Aggregate && run.aggregate_name == "min";
    if ((run.run_type != Run::RT_Iteration && !bFastestRound) || run.error_occurred) continue;
    const double toMilliseconds = 1000.0 / benchmark::GetTimeUnitMultiplier(run.time_unit);
    m_milliseconds[run.run_name.str()] = run.GetAdjustedRealTime() * toMilliseconds;
    for (const auto& [name, counter] : run.counters) m_counters[run.run_name.str()][name] = counter.value;
  }
  ConsoleReporter::ReportRuns(runs);
}

namespace {

// A run's name may carry options after the arguments ("/min_time:1.000").
template <typename Map>
typename Map::const_iterator FindRun(const Map& runs, const std::string& name) {
  for (auto it = runs.begin(); it != runs.end(); ++it) {
    if (it->first == name || it->first.rfind(name + "/", 0) == 0) return it;
  }
  return runs.end();
}

}  // namespace

double CSummaryReporter::TimeOf(const std::string& name) const {
  const auto found = FindRun(m_milliseconds, name);
  return found == m_milliseconds.end() ? NAN : found->second;
}

double CSummaryReporter::CounterOf(const std::string& name, const std::string& counter) const {
  const auto found = FindRun(m_counters, name);
  if (found == m_counters.end()) return NAN;
  const auto value = found->second.find(counter);
  return value == found->second.end() ? NAN : value->second;
}

// What the ratios stand on, for a reader of the log.
void CSummaryReporter::PrintYardsticks() const {
  const std::string label = RunPlatformLabel();
  const double renderMs = TimeOf("BM_RenderCollection");
  const double nPictures = CounterOf("BM_RenderCollection", "pictures");
  if (!std::isnan(renderMs) && nPictures > 0) {
    std::printf("  %-56s %8.4f ms over %.0f pictures\n", ("mean time to draw a picture (fastest round)" + label).c_str(),
                renderMs / nPictures, nPictures);
  }
  const double previewMs = TimeOf("BM_PreviewUpdateLargestPicture");
  if (!std::isnan(previewMs)) {
    std::printf("  %-56s %8.4f ms\n", ("preview update, largest picture" + label).c_str(), previewMs);
  }
}

bool CSummaryReporter::PrintSummary() const {
  bool bAllMet = true;
  const std::string label = RunPlatformLabel();
  std::printf("\nTargets, measured in this run%s:\n", label.c_str());
  for (const Target& target : RATIO_TARGETS) {
    const double numerator = TimeOf(target.numerator);
    const double denominator = TimeOf(target.denominator);
    if (std::isnan(numerator) || std::isnan(denominator)) continue;  // another program's, or filtered out
    const double ratio = numerator / denominator;
    const bool bMet = ratio <= target.limit;
    bAllMet = bAllMet && bMet;
    std::printf("  %-56s %8.2f ms / %8.2f ms = %5.2f (at most %g) %s\n", (target.what + label).c_str(), numerator,
                denominator, ratio, target.limit, bMet ? "met" : "MISSED");
  }
  const double bytesPerCommand = CounterOf("BM_LoadedModelMemory/1000000", "rss_bytes_per_command");
  const double commandBytes = CounterOf("BM_LoadedModelMemory/1000000", "sizeof_command");
  if (!std::isnan(bytesPerCommand) && commandBytes > 0) {
    const double ratio = bytesPerCommand / commandBytes;
    const bool bMet = ratio <= MEMORY_PER_COMMAND_LIMIT;
    bAllMet = bAllMet && bMet;
    std::printf("  %-56s %8.1f B / %8.1f B = %5.2f (at most %g) %s\n",
                ("peak RSS per loaded command / its size" + label).c_str(), bytesPerCommand, commandBytes, ratio, MEMORY_PER_COMMAND_LIMIT, bMet ? "met" : "MISSED");
  }
  PrintYardsticks();
  std::fflush(stdout);
  return bAllMet;
}

// Loads arbitrary bytes as a picture and runs arbitrary repeat requests and
// removals on it, of one command or of a run, broken preconditions included,
// comparing the list with the plain model after every step, and the exact
// count, which stops its copies by the list's one rule from one period of
// them, with the copies made; it draws the picture before and after the
// requests. The tail of the input drives the requests, the rest is the picture.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "fuzz_checks.h"
#include "model/pic_command_list.h"
#include "model/picture_renderer.h"
#include "model/repetition_count.h"
#include "model/repetition_loop.h"
#include "model/run_plan.h"
#include "tests/model/reference_picture.h"
#include "tests/model/reference_run.h"

namespace {

struct Request {
  std::int32_t nSource, nInsert, nXOffset, nYOffset, nMinX, nMaxX, nMinY, nMaxY;
  std::uint8_t nChain;   // copies made the dialog's way, each from the one before
  std::uint8_t nRunLength;  // 0: the copies of one command through RepeatCommand, else of a run
  std::int32_t nLookup;  // an index looked up afterwards
  bool bRemove;          // then a stretch removed, as an undo does
  std::int32_t nRemoveIndex, nRemoveCount;
};

// Mostly values near the picture, now and then anything at all.
std::int32_t ConsumeIndex(FuzzedDataProvider& provider, std::int32_t nCount) {
  if (provider.ConsumeIntegralInRange<int>(0, 7) == 0) return provider.ConsumeIntegral<std::int32_t>();
  return provider.ConsumeIntegralInRange<std::int32_t>(-2, nCount + 2);
}

std::int32_t ConsumeBound(FuzzedDataProvider& provider, std::int32_t nLow, std::int32_t nHigh) {
  if (provider.ConsumeIntegralInRange<int>(0, 7) == 0) return provider.ConsumeIntegral<std::int32_t>();
  return provider.ConsumeIntegralInRange<std::int32_t>(nLow, nHigh);
}

Request ConsumeRequest(FuzzedDataProvider& provider, std::int32_t nCount) {
  Request request{};
  request.nSource = ConsumeIndex(provider, nCount);
  const bool bBehindSource = provider.ConsumeBool() && request.nSource < INT32_MAX;
  request.nInsert = bBehindSource ? request.nSource + 1 : ConsumeIndex(provider, nCount);
  request.nXOffset = provider.ConsumeIntegral<std::int32_t>();
  request.nYOffset = provider.ConsumeIntegral<std::int32_t>();
  request.nMinX = ConsumeBound(provider, -5, 100);
  request.nMaxX = ConsumeBound(provider, 50, 165);
  request.nMinY = ConsumeBound(provider, -5, 100);
  request.nMaxY = ConsumeBound(provider, 50, 170);
  request.nChain = provider.ConsumeIntegralInRange<std::uint8_t>(1, 40);
  request.nRunLength = provider.ConsumeIntegralInRange<std::uint8_t>(0, 6);
  request.nLookup = ConsumeIndex(provider, nCount);
  request.bRemove = provider.ConsumeBool();
  request.nRemoveIndex = ConsumeIndex(provider, nCount);
  request.nRemoveCount = provider.ConsumeBool() ? request.nChain : ConsumeIndex(provider, nCount);
  return request;
}

// Removes without looking anything up first, so the stretch may lie in
// offsets that the copies before it left stale.
void RunRemoval(CPicCommandList& list, ReferencePicture& reference, std::int32_t nIndex, std::int32_t nCount) {
  const auto nSize = static_cast<std::int64_t>(reference.commands.size());
  const bool bExpected = nIndex >= 0 && nCount >= 0 && std::int64_t{nIndex} + nCount <= nSize;
  FUZZ_CHECK(list.RemoveCommands(nIndex, nCount) == bExpected);
  if (!bExpected) return;
  const auto first = reference.commands.begin() + nIndex;
  reference.commands.erase(first, first + nCount);
  CheckListMatches(list, reference);
}

// A run repeated as the dialog does it, against the plain model and the exact count.
void RepeatRun(CPicCommandList& list, ReferencePicture& reference, const Request& r) {
  const RepeatShift shift = {r.nXOffset, r.nYOffset, r.nMinX, r.nMaxX, r.nMinY, r.nMaxY};
  const CommandRun run = {r.nSource, r.nRunLength};
  const std::optional<RunPlan> plan = PlanRun(list, run);
  std::int32_t nCounted = 0;
  if (plan) {
    Bytes arguments;
    FUZZ_CHECK(GatherRunArguments(*plan, *list.GetCommandAt(run.nFirst), arguments));
    nCounted = CountRepetitions(*plan, arguments, list.GetByteSize(), shift, r.nChain);
  }
  std::int32_t nMade = -1;
  RepeatInSequence(list, run, shift, r.nChain, nullptr, nMade);
  const std::int32_t nExpected =
      r.nSource < 0 ? 0
                    : ReferenceRepeatRun(reference, static_cast<std::size_t>(r.nSource), r.nRunLength, shift, r.nChain);
  FUZZ_CHECK(nMade == nExpected);
  FUZZ_CHECK(nCounted == nMade);
  CheckListMatches(list, reference);
}

void RunRequest(CPicCommandList& list, ReferencePicture& reference, const Request& r) {
  if (r.nRunLength > 0) RepeatRun(list, reference, r);
  for (std::int32_t k = 0; k < r.nChain && r.nRunLength == 0; ++k) {
    // Indices are kept in 64 bits so that a far-out index cannot overflow here.
    const std::int64_t nSource = std::int64_t{r.nSource} + k, nInsert = std::int64_t{r.nInsert} + k;
    if (nSource > INT32_MAX || nInsert > INT32_MAX) break;
    const auto s = static_cast<std::int32_t>(nSource), i = static_cast<std::int32_t>(nInsert);
    const bool bExpected = reference.Repeat(s, i, r.nXOffset, r.nYOffset, r.nMinX, r.nMaxX, r.nMinY, r.nMaxY);
    FUZZ_CHECK(list.RepeatCommand(s, i, r.nXOffset, r.nYOffset, r.nMinX, r.nMaxX, r.nMinY, r.nMaxY) == bExpected);
    if (!bExpected) break;
  }
  if (r.bRemove) RunRemoval(list, reference, r.nRemoveIndex, r.nRemoveCount);
  const CPicCommand* pCommand = list.GetCommandAt(r.nLookup);
  const auto nCount = static_cast<std::int32_t>(reference.commands.size());
  if (nCount == 0 || r.nLookup >= nCount) {
    FUZZ_CHECK(pCommand == nullptr);
  } else {
    FUZZ_CHECK(pCommand != nullptr);
    FUZZ_CHECK(pCommand->GetOffset() == reference.Offsets()[static_cast<std::size_t>(r.nLookup < 0 ? 0 : r.nLookup)]);
  }
}

// The command by command renderer takes any opcode with any argument bytes,
// also ones that no list would give it: each command is an opcode, a length
// and that many bytes.
void DrawRawCommands(const Bytes& bytes) {
  static const auto s_pScreens = std::make_unique<PictureScreens>();
  CPictureRenderer renderer(*s_pScreens);
  for (std::size_t i = 0; i + 1 < bytes.size();) {
    const std::uint8_t opcode = bytes[i];
    const std::size_t nLength = std::min<std::size_t>(bytes[i + 1] % 32, bytes.size() - i - 2);
    renderer.DrawCommand(opcode, std::span<const std::uint8_t>(bytes.data() + i + 2, nLength));
    i += 2 + nLength;
  }
  for (std::uint8_t value : s_pScreens->visual) FUZZ_CHECK(value <= 15);
  for (std::uint8_t value : s_pScreens->priority) FUZZ_CHECK(value <= 15);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The last byte counts the requests, the bytes before it describe them, and
  // everything in front of those is the picture.
  const int nRequests = size == 0 ? 0 : data[size - 1] % 7;
  const std::size_t nRequestBytes = std::min<std::size_t>(size - (size > 0), std::size_t(nRequests) * 40);
  const std::size_t nPictureSize = size - (size > 0) - nRequestBytes;
  const Bytes picture(data, data + nPictureSize);
  const Bytes requestBytes(data + nPictureSize, data + nPictureSize + nRequestBytes);

  const std::string path = GetScratchFolder() + "/picture";
  WriteScratchFile(path, picture);
  CPicCommandList list;
  DrawRawCommands(picture);
  const bool bLoaded = list.LoadFromFile(path);
  const std::optional<ReferencePicture> framed = ReferencePicture::Frame(picture);
  FUZZ_CHECK(bLoaded == framed.has_value());
  if (!bLoaded) {
    FUZZ_CHECK(list.GetCommandCount() == 0 && list.GetCommandAt(0) == nullptr);
    return 0;
  }
  ReferencePicture reference = *framed;
  CheckListMatches(list, reference);
  // Up to some command first (the last one now and then), then all of it after the requests.
  CheckRenders(list, nPictureSize > 0 ? picture[0] % (list.GetCommandCount() + 1) : -1);
  const std::string copy = GetScratchFolder() + "/copy";
  FUZZ_CHECK(list.SaveToFile(copy));
  FUZZ_CHECK(ReadScratchFile(copy) == picture);

  FuzzedDataProvider requests(requestBytes.data(), requestBytes.size());
  for (int n = 0; n < nRequests; ++n) {
    RunRequest(list, reference, ConsumeRequest(requests, list.GetCommandCount()));
  }
  CheckListMatches(list, reference);
  CheckRenders(list, -1);
  FUZZ_CHECK(list.SaveToFile(copy));
  FUZZ_CHECK(ReadScratchFile(copy) == reference.Stream());
  return 0;
}

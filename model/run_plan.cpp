#include "model/run_plan.h"

#include <new>

#include "model/pic_command_list.h"
#include "system/exceptions.h"

namespace {

// What a walk along the run has seen that decides its verdict.
struct RunReading {
  std::uint8_t pen;
  bool bHoldsEnd = false;
  bool bAnyCoordinates = false;
  bool bPenSet = false;            // a pen style change with an argument came
  bool bPlotBeforePenSet = false;  // a pen plot came before it
};

RunVerdict VerdictOf(const RunReading& reading, std::uint8_t penAtStart) {
  if (reading.bHoldsEnd) return RunVerdict::HoldsEnd;
  if (!reading.bAnyCoordinates) return RunVerdict::NoCoordinates;
  // A copy's plots before its first pen change read the pen the run ends with.
  if (reading.bPlotBeforePenSet && IsSplatterPen(reading.pen) != IsSplatterPen(penAtStart)) {
    return RunVerdict::PenLayoutChanges;
  }
  return RunVerdict::Repeatable;
}

void ReadCommand(const CPicCommand& command, RunReading& reading, RunPlan& plan) {
  const std::uint8_t opcode = command.GetOpcode();
  const std::int32_t nCount = command.GetArgumentCount();
  const CopyLayout layout = LayoutOf(opcode, nCount, reading.pen);
  plan.commands.push_back({opcode, layout, nCount, static_cast<std::int32_t>(plan.nArgumentCount)});
  plan.nArgumentCount += nCount;
  plan.bEveryLayoutCopies = plan.bEveryLayoutCopies && layout != CopyLayout::Refused;
  reading.bHoldsEnd = reading.bHoldsEnd || opcode == OP_END_PICTURE;
  reading.bAnyCoordinates = reading.bAnyCoordinates || layout != CopyLayout::Unchanged;
  reading.bPlotBeforePenSet = reading.bPlotBeforePenSet || (opcode == OP_PEN_PLOT && !reading.bPenSet);
  reading.bPenSet = reading.bPenSet || (opcode == OP_CHANGE_PEN_STYLE && nCount > 0);
  reading.pen = PenAfter(reading.pen, opcode, command.GetArguments());
}

}  // namespace

std::optional<RunPlan> PlanCommands(const CPicCommand& first, std::int32_t nLength, std::uint8_t penAtStart) {
  RunPlan plan;
  RunReading reading{penAtStart};
  const CPicCommand* pCommand = &first;
  try {
    for (std::int32_t i = 0; i < nLength; ++i, pCommand = pCommand->GetNext()) {
      if (pCommand == nullptr) return std::nullopt;
      ReadCommand(*pCommand, reading, plan);
    }
  } catch (const std::bad_alloc&) {
    AfxThrowMemoryException();
  }
  if (plan.commands.empty()) return std::nullopt;
  plan.verdict = VerdictOf(reading, penAtStart);
  return plan;
}

std::optional<RunPlan> PlanRun(CPicCommandList& list, CommandRun run) {
  if (run.nFirst < 0 || run.nLength < 1 || run.nLength > list.GetCommandCount() - run.nFirst) return std::nullopt;
  const std::uint8_t pen = list.GetPenAt(run.nFirst);
  return PlanCommands(*list.GetCommandAt(run.nFirst), run.nLength, pen);
}

bool GatherRunArguments(const RunPlan& plan, const CPicCommand& first, std::vector<std::uint8_t>& arguments) {
  const CPicCommand* pCommand = &first;
  for (const RunCommandShape& shape : plan.commands) {
    if (pCommand == nullptr || pCommand->GetOpcode() != shape.opcode ||
        pCommand->GetArgumentCount() != shape.nArgumentCount) {
      return false;
    }
    const auto bytes = pCommand->GetArguments();
    arguments.insert(arguments.end(), bytes.begin(), bytes.end());
    pCommand = pCommand->GetNext();
  }
  return true;
}

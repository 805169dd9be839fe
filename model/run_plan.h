#pragma once
// A run: consecutive commands of the list repeated as one group, a copy of
// the run being a copy of each of its commands in order. The plan says, once
// per request, how each command is copied (pen plots by the pen in effect at
// them), how many bytes a copy adds, and whether the run can be repeated at
// all; the loop, the preview and the count copy by it.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "model/repetition_rules.h"

class CPicCommand;
class CPicCommandList;

// nLength list commands from nFirst on.
struct CommandRun {
  std::int32_t nFirst = 0;
  std::int32_t nLength = 1;
};

// Why a run can never be repeated, whatever the request; in this order of precedence.
enum class RunVerdict {
  Repeatable,
  HoldsEnd,          // the end of the picture is in it
  NoCoordinates,     // every command is a colour, priority or pen style change
  PenLayoutChanges,  // a plot reads the pen from before the run, whose splatter bit the run changes
};

struct RunCommandShape {
  std::uint8_t opcode;
  CopyLayout layout;
  std::int32_t nArgumentCount;
  std::int32_t nFirstArgument;  // where its arguments start among the run's
};

struct RunPlan {
  std::vector<RunCommandShape> commands;
  std::int64_t nArgumentCount = 0;  // the whole run's
  RunVerdict verdict = RunVerdict::NoCoordinates;
  bool bEveryLayoutCopies = true;

  std::int32_t GetLength() const { return static_cast<std::int32_t>(commands.size()); }
  std::int64_t GetBytesPerCopy() const { return static_cast<std::int64_t>(commands.size()) + nArgumentCount; }
  // A run may be copied: a request's points and the picture's size decide the rest.
  bool MayBeCopied() const { return verdict == RunVerdict::Repeatable && bEveryLayoutCopies; }
};

// The plan of nLength commands along the links from first, the first read
// with penAtStart in effect; nullopt when the chain holds fewer. Raises
// CMemoryException.
std::optional<RunPlan> PlanCommands(const CPicCommand& first, std::int32_t nLength, std::uint8_t penAtStart);
// The plan of a run of the list, with the pen in effect at its first command;
// nullopt when the run does not lie inside the list or is empty. Raises
// CMemoryException.
std::optional<RunPlan> PlanRun(CPicCommandList& list, CommandRun run);

// Appends the arguments of the run from first on, command by command; false
// when the commands along the links are not those the plan describes.
bool GatherRunArguments(const RunPlan& plan, const CPicCommand& first, std::vector<std::uint8_t>& arguments);

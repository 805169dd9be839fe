#pragma once
// An edit of a run as the undo history keeps it: the commands it took out at
// an index and those it put there instead, as picture streams, so that
// undoing and redoing give back the exact bytes.

#include <cstdint>
#include <vector>

#include "model/run_plan.h"

class CPicCommandList;

enum class EditKind { Delete, Move, Mirror, Paste };

struct EditStep {
  EditKind kind;
  std::int32_t nIndex;  // where both stretches start
  std::int32_t nRemovedCommands;
  std::vector<std::uint8_t> removed;
  std::int32_t nInsertedCommands;
  std::vector<std::uint8_t> inserted;
  CommandRun selected;        // the lines selected once the edit is made
  CommandRun selectedBefore;  // and before, which undoing selects again

  // The commands the edit adds to the list, fewer than none for a delete.
  std::int64_t GetAddedCommands() const { return std::int64_t{nInsertedCommands} - nRemovedCommands; }
};

// Takes out the stretch that one side holds and puts in the other: false,
// with the list unchanged, when the list does not hold the stretch. Raises
// CMemoryException, with the list unchanged.
bool ApplyEdit(CPicCommandList& list, const EditStep& step);
bool RevertEdit(CPicCommandList& list, const EditStep& step);

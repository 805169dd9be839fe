#include "model/edit_step.h"

#include "model/pic_command_list.h"

namespace {

bool Replace(CPicCommandList& list, std::int32_t nIndex, std::int32_t nRemove, std::span<const std::uint8_t> inserted) {
  if (nIndex < 0 || nRemove < 0 || nRemove > list.GetCommandCount() - nIndex) return false;
  // Inserted first, behind the stretch, so that a failure leaves the list whole.
  if (!list.InsertCommands(nIndex + nRemove, inserted)) return false;
  list.RemoveCommands(nIndex, nRemove);
  return true;
}

}  // namespace

bool ApplyEdit(CPicCommandList& list, const EditStep& step) {
  return Replace(list, step.nIndex, step.nRemovedCommands, step.inserted);
}

bool RevertEdit(CPicCommandList& list, const EditStep& step) {
  return Replace(list, step.nIndex, step.nInsertedCommands, step.removed);
}

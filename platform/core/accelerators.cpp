/*
 * Matches a pressed key against an accelerator table in table order.
 */
#include "platform/core/accelerators.h"

namespace {

constexpr BYTE MODIFIER_FLAGS = FSHIFT | FCONTROL | FALT;

}  // namespace

WORD FindAcceleratorCommand(std::span<const ACCEL> table, WORD key, BYTE modifiers, bool bEditHasFocus) {
  for (const ACCEL& entry : table) {
    // Both sides are masked, as FNOTINEDIT in fVirt would otherwise spoil the match.
    if (entry.key != key || (entry.fVirt & MODIFIER_FLAGS) != (modifiers & MODIFIER_FLAGS)) continue;
    // The search goes on, so a later entry may still take the key.
    if (bEditHasFocus && (entry.fVirt & FNOTINEDIT)) continue;
    return entry.cmd;
  }
  return 0;
}

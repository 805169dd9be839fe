#include "model/run_paste.h"

#include <new>

#include "model/opcodes.h"
#include "system/exceptions.h"

namespace {

// One screen: its colour command, with its colour, or its off command.
void AddScreenCommands(bool bFromOn, std::uint8_t fromColour, bool bToOn, std::uint8_t toColour,
                       std::uint8_t colourOpcode, std::uint8_t offOpcode, CommandSequence& commands) {
  if (bFromOn == bToOn && fromColour == toColour) return;
  if (bToOn || fromColour != toColour) commands.push_back({colourOpcode, {toColour}});
  if (!bToOn) commands.push_back({offOpcode, {}});
}

}  // namespace

CommandSequence StateCommands(const PictureDrawState& from, const PictureDrawState& to) {
  CommandSequence commands;
  try {
    AddScreenCommands(from.bVisualOn, from.visualColour, to.bVisualOn, to.visualColour, OP_CHANGE_PICTURE_COLOR,
                      OP_DISABLE_PICTURE, commands);
    AddScreenCommands(from.bPriorityOn, from.priorityColour, to.bPriorityOn, to.priorityColour,
                      OP_CHANGE_PRIORITY_COLOR, OP_DISABLE_PRIORITY, commands);
    if (from.pen != to.pen) commands.push_back({OP_CHANGE_PEN_STYLE, {to.pen}});
  } catch (const std::bad_alloc&) {
    AfxThrowMemoryException();
  }
  return commands;
}

PictureDrawState StateAfterCommands(PictureDrawState state, const CommandSequence& commands) {
  for (const EditCommand& command : commands) AdvanceDrawState(state, command.opcode, command.arguments);
  return state;
}

PastedRun PasteClip(const CommandClip& clip, const PictureDrawState& target) {
  PastedRun pasted;
  try {
    pasted.commands = StateCommands(target, clip.state);
    pasted.nSetting = static_cast<std::int32_t>(pasted.commands.size());
    pasted.commands.insert(pasted.commands.end(), clip.commands.begin(), clip.commands.end());
    const CommandSequence restoring = StateCommands(StateAfterCommands(clip.state, clip.commands), target);
    pasted.nRestoring = static_cast<std::int32_t>(restoring.size());
    pasted.commands.insert(pasted.commands.end(), restoring.begin(), restoring.end());
  } catch (const std::bad_alloc&) {
    AfxThrowMemoryException();
  }
  return pasted;
}

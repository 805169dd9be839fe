#include "model/draw_state.h"

#include "model/pic_command_list.h"

PictureDrawState DrawStateAt(const CPicCommandList& list, std::int32_t nIndex) {
  PictureDrawState state;
  const CPicCommand* pCommand = list.GetFirstCommand();
  for (std::int32_t i = 0; i < nIndex && pCommand; ++i, pCommand = pCommand->GetNext()) {
    AdvanceDrawState(state, pCommand->GetOpcode(), pCommand->GetArguments());
  }
  return state;
}

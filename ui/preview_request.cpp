/*
 * Turns the repeat fields into copies to preview: the texts become parameters, then those and the
 * selected command go to PreviewRepetitions, with an empty optional wherever a step cannot go on.
 */
#include "ui/preview_request.h"

#include <variant>

#include "model/pic_command_list.h"
#include "ui/command_text.h"

std::optional<RepeatParameters> CheckRepeatFieldsSilently(const RepeatFieldTexts& texts) {
  const RepeatValidation validation = ValidateRepeatFields(texts);
  if (const auto* pParams = std::get_if<RepeatParameters>(&validation)) return *pParams;
  return std::nullopt;
}

std::optional<PreviewCopies> PreviewRepeatRequest(CPicCommandList& list, std::int32_t nSourceIndex,
                                                  const RepeatParameters& params) {
  // Tested before GetCommandAt: -1, a list box's index for no selection, ends here, and so does 5
  // in a list of 5 commands.
  if (nSourceIndex < 0 || nSourceIndex >= list.GetCommandCount()) return std::nullopt;
  const CPicCommand* pSource = list.GetCommandAt(nSourceIndex);
  if (pSource == nullptr || !GetRepeatGuidance(pSource->GetOpcode()).enableRepeatControls) return std::nullopt;
  const RepeatShift shift = {params.nXOffset, params.nYOffset, params.nMinX, params.nMaxX, params.nMinY, params.nMaxY};
  return PreviewRepetitions(*pSource, list.GetByteSize(), shift, params.nMaxRepetitions, PREVIEW_COPY_CAP);
}

#pragma once
// The repeat request that the picture window previews: the fields checked as
// Repeat checks them, but silently, and the copies made on scratch storage
// exactly as Repeat would make them from the selected command.

#include <optional>

#include "model/repetition_preview.h"
#include "ui/repeat_request.h"

class CPicCommandList;

// The preview draws at most this many copies.
constexpr std::int32_t PREVIEW_COPY_CAP = 10000;

// The parameters Repeat would act on, or none when a check fails; no message, no focus change.
std::optional<RepeatParameters> CheckRepeatFieldsSilently(const RepeatFieldTexts& texts);

// The copies Repeat would make from the command at nSourceIndex, or none when
// there is no such command or it cannot be repeated. The list is not changed.
std::optional<PreviewCopies> PreviewRepeatRequest(CPicCommandList& list, std::int32_t nSourceIndex,
                                                  const RepeatParameters& params);

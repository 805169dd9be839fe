#include "document/preview_texts.h"

#include "document/count_text.h"
#include "model/picture_size.h"

std::string FormatCopiesText(std::int32_t nCount, bool bMore) {
  return (bMore ? "Repeat makes at least " : "Repeat makes ") + FormatCopyCount(nCount);
}

std::string FormatSizeText(std::int64_t nSize, std::optional<std::int64_t> nSizeAfterRepeat, bool bAtLeast) {
  const std::string text = FormatThousands(nSizeAfterRepeat.value_or(nSize)) + " of " +
                           FormatThousands(AGI_MAX_PICTURE_SIZE) + " bytes";
  if (!nSizeAfterRepeat) return text;
  return (bAtLeast ? "at least " + text : text) + " after Repeat";
}

bool IsSizeWarning(std::int64_t nSize, std::optional<std::int64_t> nSizeAfterRepeat) {
  return !FitsInAgiGame(nSize) || !FitsInAgiGame(nSizeAfterRepeat.value_or(0));
}

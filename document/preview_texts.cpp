#include "document/preview_texts.h"

#include "document/count_text.h"
#include "model/picture_size.h"
#include "model/repetition_preview.h"

std::string FormatCopiesText(std::int64_t nCount) { return "Repeat makes " + FormatCopyCount(nCount); }

std::string FormatSizeText(std::int64_t nSize, std::optional<std::int64_t> nSizeAfterRepeat) {
  const std::string text = FormatThousands(nSizeAfterRepeat.value_or(nSize)) + " of " +
                           FormatThousands(AGI_MAX_PICTURE_SIZE) + " bytes";
  return nSizeAfterRepeat ? text + " after Repeat" : text;
}

bool IsSizeWarning(std::int64_t nSize, std::optional<std::int64_t> nSizeAfterRepeat) {
  return !FitsInAgiGame(nSize) || !FitsInAgiGame(nSizeAfterRepeat.value_or(0));
}

PreviewTexts DescribePreview(const PreviewCopies* pPreview, std::int64_t nSize) {
  if (pPreview == nullptr) return {{}, FormatSizeText(nSize, std::nullopt), IsSizeWarning(nSize, std::nullopt)};
  const std::int64_t nAfter = pPreview->nByteSizeAfterRepeat;
  return {FormatCopiesText(pPreview->nRepeatCount), FormatSizeText(nSize, nAfter), IsSizeWarning(nSize, nAfter)};
}

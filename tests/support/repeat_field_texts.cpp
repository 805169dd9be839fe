#include "tests/support/repeat_field_texts.h"

#include <string>

#include "document/picture_doc.h"

void SetRepeatFields(CPictureDoc& document, const RepeatFieldTexts& texts) {
  for (std::size_t i = 0; i < REPEAT_FIELD_COUNT; ++i) document.SetFieldText(static_cast<RepeatField>(i), texts[i]);
}

RepeatFieldTexts TextsOf(const RepeatParameters& params) {
  return {std::to_string(params.nXOffset), std::to_string(params.nYOffset),       std::to_string(params.nMinX),
          std::to_string(params.nMaxX),    std::to_string(params.nMinY),          std::to_string(params.nMaxY),
          std::to_string(params.nMaxRepetitions)};
}

#pragma once
// The one way the tests fill in the seven repeat fields of a document, and
// the texts that spell out a request's numbers.

#include "document/repeat_fields.h"

class CPictureDoc;

// Sets every field's text, in the order the fields are checked.
void SetRepeatFields(CPictureDoc& document, const RepeatFieldTexts& texts);

// The texts a user types for these numbers.
RepeatFieldTexts TextsOf(const RepeatParameters& params);

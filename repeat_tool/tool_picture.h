#pragma once
// How the command-line tools open their picture on the document, as
// Quorvel's own command line opens it: a picture file, or picture N of a
// game; and how they word lines that the picture's list does not have.

#include <cstdint>
#include <string>

#include "document/repeat_fields.h"

class CPictureDoc;
struct DocOutcome;

// False, after the one line on standard error that says why, when the
// picture cannot be opened or read. With bWriteNothing, saving it writes nothing.
bool OpenToolPicture(CPictureDoc& document, const char* toolName, const std::string& path, std::int32_t nPicture,
                     bool bWriteNothing = false);

// The document's outcome as the windows show it, without a window: each box
// as a line on standard error (a refusal as a failure, a refused field's
// followed by the option that set it as optionOf names it; a notice as a
// warning) and, with bInformation, the Information text on standard output.
// EXIT_FAILED when the outcome is a refusal or cannot be printed.
int PrintToolOutcome(const char* toolName, const DocOutcome& outcome, bool bInformation,
                     std::string (*optionOf)(RepeatField) = nullptr);

// Whether the picture holds no command at all.
bool IsEmptyPicture(const CPictureDoc& document);

// "picture.006 has no lines 4 to 9: its command list has lines 0 to 5", or
// of an empty picture "picture.006 is empty; it has no line 4 to repeat",
// with the tool's verb.
std::string DescribeMissingLines(const CPictureDoc& document, const std::string& path, std::int32_t nPicture,
                                 std::int32_t nFirstLine, std::int32_t nLastLine, const char* verb);

#pragma once
// What quorvel-repeat does once its command line is understood, on the same
// picture document as Quorvel's windows: open the picture, then list it, or
// select the line, fill in the seven fields and Repeat, or say what Repeat
// would make. It prints what the dialog would show: the Information text on
// standard output, message boxes and refusals as lines on standard error.

#include "repeat_tool/repeat_options.h"

// Gives the exit status: 0 done, 1 when the picture cannot be read or saved
// or the request is refused. A request stopped by Ctrl+C is saved, and the
// program then ends as interrupted.
int RunRepeatJob(const RepeatOptions& options);

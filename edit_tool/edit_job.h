#pragma once
// What quorvel-edit does once its command line is understood, on the same
// picture document as Quorvel's windows: open the picture, select the run
// and make the edit, or paste it into the other picture. It prints what the
// window would show: the Information text on standard output, message boxes
// and refusals as lines on standard error.

#include "edit_tool/edit_options.h"

// Gives the exit status: 0 done, 1 when a picture cannot be read or saved
// or the edit is refused.
int RunEditJob(const EditOptions& options);

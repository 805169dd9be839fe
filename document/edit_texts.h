#pragma once
// The texts the Information field gets after an edit of a run: what was
// done, or why nothing was, naming the command and the point.

#include <cstdint>
#include <string>

#include "model/edit_refusal.h"
#include "model/edit_step.h"
#include "model/run_mirror.h"

// "moved", "mirrored": how a refusal words the edit it refuses.
enum class EditVerb { Delete, Move, Mirror, Copy };

// Why the edit was not made. commandLine is the list line of the command
// the refusal is about, as the list shows it: "105. Fill".
std::string FormatEditRefusal(EditVerb verb, const EditRefusal& refusal, const std::string& commandLine);

// "Deleted 4 commands.", "Moved 4 commands by 10, -3.", then the save sentence.
std::string FormatDeleteResult(std::int32_t nCount, bool bSaved);
std::string FormatMoveResult(std::int32_t nCount, std::int32_t nXOffset, std::int32_t nYOffset, bool bSaved);
std::string FormatMirrorResult(std::int32_t nCount, MirrorAxis axis, MirrorAbout about, bool bSaved);
// nCarrying: the commands that set and give back the drawing state.
std::string FormatPasteResult(std::int32_t nCount, std::int32_t nCarrying, bool bSaved);
std::string FormatCopyResult(std::int32_t nCount);
std::string FormatEditUndoResult(EditKind kind, std::int32_t nCount, bool bSaved);
std::string FormatEditRedoResult(EditKind kind, std::int32_t nCount, bool bSaved);

constexpr const char* NOTHING_TO_PASTE_TEXT = "The clipboard holds no commands copied from a picture.";
constexpr const char* EDIT_OUT_OF_MEMORY_TEXT =
    "Quorvel ran out of memory making the edit. The picture has not been changed.";

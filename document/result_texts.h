#pragma once
// The texts the Information field gets after a request, an undo or a redo:
// how many copies, and whether the picture was saved.

#include <chrono>
#include <cstdint>
#include <string>

// The sentence that follows a result: saved, or not saved. It begins with a blank.
const char* FormatSaveSentence(bool bSaved);

// "3 repetitions of the operation were created." followed by the save sentence.
std::string FormatRepeatResult(std::int32_t nCount, bool bSaved);
std::string FormatUndoResult(std::int32_t nCount, bool bSaved);
std::string FormatRedoResult(std::int32_t nCount, bool bSaved);

// The box of a save refused because another program changed the picture
// since Quorvel opened it (or last saved it): "picture.006 was changed ...".
std::string FormatChangedUnderneath(const std::string& displayName);

// The box of a save refused because another save of the picture file held it
// for longer than wait: "Another save of picture.006 is still running: ...".
std::string FormatOtherFileSaveRunning(const std::string& displayName, std::chrono::milliseconds wait);

// The result of a request that Cancel stopped: this, then the usual result.
constexpr const char* REPEAT_CANCELLED_TEXT = "The repetition was cancelled. ";

constexpr const char* NOTHING_TO_UNDO_TEXT = "There is no repetition to undo.";
constexpr const char* NOTHING_TO_REDO_TEXT = "There is no repetition to redo.";
constexpr const char* REDO_CANCELLED_TEXT = "The redo was cancelled. The picture has not been changed.";
constexpr const char* REDO_OUT_OF_MEMORY_TEXT =
    "Quorvel ran out of memory redoing the repetition. The picture has not been changed.";

#include "document/result_texts.h"

#include <cstdio>

#include "document/count_text.h"
#include "model/number_text.h"

const char* FormatSaveSentence(bool bSaved) {
  return bSaved ? " Modified picture resource was saved to disk."
                : " An error occurred saving the modified picture. It has not been saved to disk.";
}

std::string FormatRepeatResult(std::int32_t nCount, bool bSaved) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%d repetitions of the operation were created.", nCount);
  return buffer + std::string(FormatSaveSentence(bSaved));
}

std::string FormatUndoResult(std::int32_t nCount, bool bSaved) {
  return "The last repetition (" + FormatCopyCount(nCount) + ") was undone." + FormatSaveSentence(bSaved);
}

std::string FormatRedoResult(std::int32_t nCount, bool bSaved) {
  return "The repetition (" + FormatCopyCount(nCount) + ") was redone." + FormatSaveSentence(bSaved);
}

std::string FormatChangedUnderneath(const std::string& displayName) {
  return displayName + " was changed by another program since Quorvel opened it. Quorvel's copies were not saved, "
                       "so that the other program's work is kept; open the picture again to see it.";
}

std::string FormatOtherFileSaveRunning(const std::string& displayName, std::chrono::milliseconds wait) {
  return "Another save of " + displayName + " is still running: it did not end within " + FormatSeconds(wait) +
         ". Quorvel's copies were not saved.";
}

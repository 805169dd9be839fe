#include "document/notice_texts.h"

#include "model/picture_size.h"
#include "document/count_text.h"

std::string FormatRepeatProgress(std::int64_t nCount, std::int64_t nByteSize) {
  return FormatCopyCount(nCount) + " made so far. The picture is " +
         FormatThousands(nByteSize) + " bytes long.";
}

std::string FormatPhaseProgress(RequestPhase phase, std::int64_t nDone, std::int64_t nTotal) {
  const bool bSaving = phase == RequestPhase::Saving;
  return std::string(bSaving ? "Saving" : "Drawing") + " the picture: " + FormatThousands(nDone) + " of " +
         FormatThousands(nTotal) + (bSaving ? " bytes written." : " commands drawn.");
}

std::string FormatPictureSizeWarning(std::int64_t nByteSize) {
  if (FitsInAgiGame(nByteSize)) return {};
  return "The picture is now " + FormatThousands(nByteSize) + " bytes long. An AGI game can hold a picture of at most " +
         FormatThousands(AGI_MAX_PICTURE_SIZE) + " bytes, so this one cannot be put into a game as it is.";
}

std::string FormatRepeatStopNotice(std::int32_t nCount, bool bOutOfMemory) {
  if (!bOutOfMemory) return {};
  return "Quorvel ran out of memory after " + std::to_string(nCount) +
         " repetitions. The repetitions made so far are kept.";
}

std::string FormatChangeNotice(const std::string& notice, std::int64_t nByteSize) {
  const std::string warning = FormatPictureSizeWarning(nByteSize);
  return notice.empty() || warning.empty() ? notice + warning : notice + " " + warning;
}

const char* FormatWaitingForOtherSave(SaveTarget target) {
  return target == SaveTarget::game ? "Waiting for another save of the game to end."
                                    : "Waiting for another save of the picture file to end.";
}

#include "document/notice_texts.h"

#include <cstdio>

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

std::string FormatRepeatStopNotice(std::int32_t nCount, bool bOutOfMemory, std::int64_t nListedLines) {
  char text[256];
  if (bOutOfMemory && nListedLines >= 0) {
    std::snprintf(text, sizeof text,
                  "Quorvel ran out of memory after %d repetitions. The repetitions made so far are kept, but only "
                  "the first %lld commands are listed.",
                  nCount, static_cast<long long>(nListedLines));
  } else if (bOutOfMemory) {
    std::snprintf(text, sizeof text,
                  "Quorvel ran out of memory after %d repetitions. The repetitions made so far are kept.", nCount);
  } else if (nListedLines >= 0) {
    std::snprintf(text, sizeof text,
                  "%d repetitions of the operation were created, but Quorvel could not list all the commands. Only "
                  "the first %lld are listed.",
                  nCount, static_cast<long long>(nListedLines));
  } else {
    return {};
  }
  return text;
}

std::string FormatListingNotice(std::int64_t nListedLines) {
  char text[160];
  std::snprintf(text, sizeof text, "Quorvel could not list all the commands. Only the first %lld are listed.",
                static_cast<long long>(nListedLines));
  return text;
}

std::string FormatChangeNotice(const std::string& notice, std::int64_t nByteSize) {
  const std::string warning = FormatPictureSizeWarning(nByteSize);
  return notice.empty() || warning.empty() ? notice + warning : notice + " " + warning;
}

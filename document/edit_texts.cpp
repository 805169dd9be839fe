#include "document/edit_texts.h"

#include <cstdio>

#include "document/count_text.h"
#include "document/result_texts.h"

namespace {

const char* VerbText(EditVerb verb) {
  switch (verb) {
    case EditVerb::Delete: return "deleted";
    case EditVerb::Move: return "moved";
    case EditVerb::Mirror: return "mirrored";
    case EditVerb::Copy: return "copied";
  }
  return "";
}

const char* KindText(EditKind kind) {
  switch (kind) {
    case EditKind::Delete: return "deletion";
    case EditKind::Move: return "move";
    case EditKind::Mirror: return "mirroring";
    case EditKind::Paste: return "paste";
  }
  return "";
}

std::string PointText(const CanvasPoint& point) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "(%lld, %lld)", static_cast<long long>(point.x),
                static_cast<long long>(point.y));
  return buffer;
}

std::string MirrorText(MirrorAxis axis, MirrorAbout about) {
  const char* direction = axis == MirrorAxis::Horizontal ? " left to right" : " top to bottom";
  const char* centre = about == MirrorAbout::Run ? " about their middle." : " about the middle of the picture.";
  return std::string(direction) + centre;
}

}  // namespace

std::string FormatEditRefusal(EditVerb verb, const EditRefusal& refusal, const std::string& commandLine) {
  const std::string command = "The command \"" + commandLine + "\" ";
  const std::string unchanged = " Nothing was changed.";
  switch (refusal.kind) {
    case EditRefusalKind::HoldsEnd:
      return command + "ends the picture and cannot be " + VerbText(verb) + "." + unchanged;
    case EditRefusalKind::NoPoints:
      return std::string("The selected commands have no points to be ") + VerbText(verb) + "." + unchanged;
    case EditRefusalKind::LeavesCanvas:
      return command + "cannot be " + VerbText(verb) + ": its point " + PointText(refusal.from) + " would be at " +
             PointText(refusal.to) + ", off the picture (x 0 to 159, y 0 to 167)." + unchanged;
  }
  return {};
}

std::string FormatDeleteResult(std::int32_t nCount, bool bSaved) {
  return "Deleted " + FormatCommandCount(nCount) + "." + FormatSaveSentence(bSaved);
}

std::string FormatMoveResult(std::int32_t nCount, std::int32_t nXOffset, std::int32_t nYOffset, bool bSaved) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, " by %d, %d.", nXOffset, nYOffset);
  return "Moved " + FormatCommandCount(nCount) + buffer + FormatSaveSentence(bSaved);
}

std::string FormatMirrorResult(std::int32_t nCount, MirrorAxis axis, MirrorAbout about, bool bSaved) {
  return "Mirrored " + FormatCommandCount(nCount) + MirrorText(axis, about) + FormatSaveSentence(bSaved);
}

std::string FormatPasteResult(std::int32_t nCount, std::int32_t nCarrying, bool bSaved) {
  std::string text = "Pasted " + FormatCommandCount(nCount);
  if (nCarrying > 0) {
    text += ", with " + FormatCommandCount(nCarrying) + (nCarrying == 1 ? " that keeps" : " that keep") +
            " the drawing state as it was";
  }
  return text + "." + FormatSaveSentence(bSaved);
}

std::string FormatCopyResult(std::int32_t nCount) { return "Copied " + FormatCommandCount(nCount) + "."; }

std::string FormatEditUndoResult(EditKind kind, std::int32_t nCount, bool bSaved) {
  return std::string("The last ") + KindText(kind) + " (" + FormatCommandCount(nCount) + ") was undone." +
         FormatSaveSentence(bSaved);
}

std::string FormatEditRedoResult(EditKind kind, std::int32_t nCount, bool bSaved) {
  return std::string("The ") + KindText(kind) + " (" + FormatCommandCount(nCount) + ") was redone." +
         FormatSaveSentence(bSaved);
}

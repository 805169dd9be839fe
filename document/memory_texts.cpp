#include "document/memory_texts.h"

#include "model/interpreter_memory.h"
#include "model/number_text.h"
#include "model/picture_size.h"
#include "model/repetition_preview.h"

namespace {

constexpr const char* LINE_START = "Interpreter memory: ";

std::string DescribeRoom(std::int64_t nRoom, bool bInGame) {
  return "about " + FormatThousands(nRoom) + " bytes free" + (bInGame ? " for a picture in this game" : "; it depends on the game");
}

}  // namespace

MemoryTexts DescribeInterpreterMemory(const PreviewCopies* pPreview, std::int64_t nSize,
                                      std::optional<std::int64_t> nGameRoom) {
  const std::int64_t nRoom = nGameRoom.value_or(LOOSE_PICTURE_ROOM);
  const std::int64_t nShown = pPreview ? pPreview->nByteSizeAfterRepeat : nSize;
  const std::string room = DescribeRoom(nRoom, nGameRoom.has_value());
  if (nSize <= nRoom && nShown <= nRoom) return {LINE_START + room, false};
  return {LINE_START + FormatThousands(nShown) + (pPreview ? " bytes after Repeat" : " bytes") + ", more than the " +
              room,
          true};
}

std::string FormatInterpreterMemoryWarning(std::int64_t nByteSize, std::int64_t nGameRoom) {
  if (nByteSize <= nGameRoom || !FitsInAgiGame(nByteSize)) return {};
  return "The picture is now " + FormatThousands(nByteSize) + " bytes long. Sierra's own AGI interpreter has about " +
         FormatThousands(nGameRoom) + " bytes free for a picture in this game, so it may stop the game with \"No "
         "memory\" or draw this one wrong.";
}

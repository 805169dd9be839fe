#include "model/interpreter_memory.h"

#include <algorithm>

std::int64_t EstimatePictureRoom(const InterpreterLoad& load) {
  const std::int64_t nLoaded = load.nWordsSize + load.nObjectSize + load.nLogic0Size + load.nRoomLogicSize +
                               load.nViewsSize + load.nSoundsSize + load.nLogicsSize;
  return std::max<std::int64_t>(0, INTERPRETER_HEAP_SIZE - nLoaded);
}

#include "document/count_text.h"

std::string FormatCopyCount(std::int64_t nCount) {
  return FormatThousands(nCount) + (nCount == 1 ? " copy" : " copies");
}

std::string FormatCommandCount(std::int64_t nCount) {
  return FormatThousands(nCount) + (nCount == 1 ? " command" : " commands");
}

#include "document/clip_text.h"

#include "document/command_text.h"
#include "model/pic_command.h"

std::string FormatClipText(const CPicCommand& first, std::int32_t nLength) {
  std::string text;
  const CPicCommand* pCommand = &first;
  for (std::int32_t i = 0; i < nLength && pCommand; ++i, pCommand = pCommand->GetNext()) {
    text += FormatCommandLine(*pCommand) + "\t" + FormatHexCode(*pCommand) + "\n";
  }
  return text;
}

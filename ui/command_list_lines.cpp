/*
 * Looks the command up anew on each call; a line without one gives empty text.
 */
#include "ui/command_list_lines.h"

#include "document/command_text.h"
#include "document/picture_doc.h"

std::string CCommandListLines::GetLineText(std::int32_t nLine) const {
  const CPicCommand* pCommand = m_document.GetListedCommand(nLine);
  return pCommand == nullptr ? std::string() : FormatCommandLine(*pCommand);
}

#pragma once
// The command list's lines, made from the document's commands only when the
// list box shows them, so that a list of millions of commands costs what a
// list of ten does.

#include <string>

#include "platform/core/list_line_source.h"

class CPictureDoc;

class CCommandListLines : public CListLineSource {
public:
  explicit CCommandListLines(CPictureDoc& document) : m_document(document) {}

  // "12. Fill": the offset of the listed command and its name.
  std::string GetLineText(std::int32_t nLine) const override;

private:
  CPictureDoc& m_document;
};

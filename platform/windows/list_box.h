#pragma once
// A list box of a dialog, attached with DDX_Control. Its lines come from a
// line source of the owner's, which it asks only for the lines it shows, or
// are added one by one with LB_ADDSTRING. The messages of messages.h read and
// set its lines and selection; these members do what messages do badly.

#include <vector>

#include "platform/core/list_line_source.h"
#include "platform/core/list_selection.h"
#include "platform/windows/wnd.h"

class CListBox : public CWnd {
public:
  // The box shows the lines of pSource, as many as the next LB_SETCOUNT says
  // (none until then), and no longer takes LB_ADDSTRING; the source must
  // outlive its use. nullptr goes back to lines added one by one, none yet.
  // FALSE while the object is attached to no list box.
  BOOL SetLineSource(const CListLineSource* pSource);
  // The selected lines in ascending runs of consecutive lines; one run for a
  // consecutive selection, however long.
  std::vector<ListLineRange> GetSelectedRanges() const;
};

#include "platform/windows/list_box.h"

#include "platform/windows/list_box_widget.h"

BOOL CListBox::SetLineSource(const CListLineSource* pSource) {
  CListBoxWidget* widget = ListBoxWidgetOf(this);
  if (widget == nullptr) return FALSE;
  widget->SetLineSource(pSource);
  return TRUE;
}

std::vector<ListLineRange> CListBox::GetSelectedRanges() const {
  CListBoxWidget* widget = ListBoxWidgetOf(this);
  return widget == nullptr ? std::vector<ListLineRange>() : widget->Selection().GetRanges();
}

#include "platform/windows/list_box.h"

#include "platform/core/messages.h"
#include "platform/windows/list_box_widget.h"

BOOL CListBox::SetLineSource(const CListLineSource* pSource) {
  CListBoxWidget* widget = ListBoxWidgetOf(this);
  if (widget == nullptr) return FALSE;
  widget->SetLineSource(pSource);
  return TRUE;
}

int CListBox::GetText(int nIndex, CString& rString) const {
  CListBoxWidget* widget = ListBoxWidgetOf(this);
  std::optional<std::string> text = widget == nullptr ? std::nullopt : widget->LineText(nIndex);
  rString = text.value_or(CString());
  return text ? static_cast<int>(text->size()) : static_cast<int>(LB_ERR);
}

std::vector<ListLineRange> CListBox::GetSelectedRanges() const {
  CListBoxWidget* widget = ListBoxWidgetOf(this);
  return widget == nullptr ? std::vector<ListLineRange>() : widget->Selection().GetRanges();
}

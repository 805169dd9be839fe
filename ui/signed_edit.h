#pragma once
// The edit control of the two offset fields: it lets through digits, backspace
// and one leading minus sign while the user types, and drops every other key.
// Text set by the program or pasted through the context menu is not filtered.

#include <string_view>

#include "platform/windows/controls.h"

class CSignedEdit : public CEdit {
public:
  CSignedEdit() = default;
  ~CSignedEdit() override = default;
  const CMessageMap* GetMessageMap() const override;

  // The whole decision, so that it can be run without a window.
  static bool IsAcceptedChar(UINT nChar, std::string_view text, int nSelectionStart);

protected:
  void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
};

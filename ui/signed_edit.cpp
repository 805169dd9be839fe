/*
 * Lets a typed character reach the edit control only when the shared key rule accepts it for the
 * current text and selection.
 */
#include "ui/signed_edit.h"

#include "platform/core/messages.h"
#include "ui/signed_char_rule.h"

const CMessageMap* CSignedEdit::GetMessageMap() const {
  static const CMessageMap map(CEdit::GetMessageMap(), {
                                                           OnMessage<CSignedEdit>(WM_CHAR, &CSignedEdit::OnChar),
                                                       });
  return &map;
}

bool CSignedEdit::IsAcceptedChar(UINT nChar, std::string_view text, int nSelectionStart) {
  // The leading :: picks the free function; without it this member would call itself without end.
  return ::IsAcceptedChar(nChar, text, nSelectionStart);
}

void CSignedEdit::OnChar(UINT nChar, UINT /*nRepCnt*/, UINT /*nFlags*/) {
  CString text;
  GetWindowText(text);
  DWORD nSelectionStart = 0;
  DWORD nSelectionEnd = 0;
  SendMessage(EM_GETSEL, reinterpret_cast<WPARAM>(&nSelectionStart), reinterpret_cast<LPARAM>(&nSelectionEnd));
  // Default() passes the key on; a refused key just returns.
  if (IsAcceptedChar(nChar, text, static_cast<int>(nSelectionStart))) Default();
}

#pragma once
// A window that shows the document. The document tells each of its views
// once of every change, with the kinds of change it made; a view draws from
// the document and never from another view.

// What changed, as bits of the hint.
enum DocChange : unsigned {
  DOC_CHANGED_PICTURE = 1u << 0,      // another picture was opened, or the open failed
  DOC_CHANGED_COMMANDS = 1u << 1,     // commands were inserted or removed
  DOC_CHANGED_SELECTION = 1u << 2,
  DOC_CHANGED_REQUEST = 1u << 3,      // a field's text, and with it the request and its preview
  DOC_CHANGED_HISTORY = 1u << 4,      // what undo and redo would do
  DOC_CHANGED_INFORMATION = 1u << 5,  // the guidance or result text
};

class CDocView {
public:
  virtual ~CDocView() = default;
  virtual void OnDocumentChanged(unsigned nHint) = 0;
};

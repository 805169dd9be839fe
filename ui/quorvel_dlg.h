#pragma once
// Quorvel's main window: the command list of the open picture with the
// hexadecimal code of the selected command, the repeat fields and their
// request, Open, Quit and the About box on the system menu. It is a view of
// the picture document, which it owns: it hands the document the user's
// actions and shows what the document holds. It owns the picture window
// beside it too, another view of the same document.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "document/doc_view.h"
#include "document/picture_doc.h"
#include "ui/command_list_lines.h"
#include "platform/windows/controls.h"
#include "platform/windows/dialog.h"
#include "ui/picture_frame.h"
#include "ui/signed_edit.h"
#include "ui/start_arguments.h"

class CQuorvelDlg : public CDialog, public CDocView {
public:
  explicit CQuorvelDlg(CWnd* pParent = nullptr);
  ~CQuorvelDlg() override;
  const CMessageMap* GetMessageMap() const override;

  // Open without the chooser: everything Open does once a path is chosen.
  void OpenPicture(const CString& path);
  // A game's folder or directory file: its picture chooser, then the picture
  // chosen. When it cannot, the text for a box that says why; else empty.
  std::string OpenGame(const std::string& path);
  // Picture nNumber of a game, as if chosen in its picture chooser.
  std::string OpenGamePicture(const std::string& path, std::int32_t nNumber);
  // What the command line asked for, opened once the window is up; a
  // failure, when not empty, is told in a box then instead.
  void SetStartPlan(const StartPlan& plan, std::string failure);

  CPictureDoc& GetDocument() { return m_document; }
  const CPicCommandList& GetCommandList() const { return m_document.GetCommandList(); }
  HICON GetIcon() const { return m_icon; }
  CPictureFrame& GetPictureFrame() { return m_pictureFrame; }

  void OnDocumentChanged(unsigned nHint) override;

protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;

  void OnSysCommand(UINT nID, LPARAM lParam);
  void OnPaint();
  void OnOpen();
  void OnSelchangeCommandList();
  void OnRepeat();
  // A repeat field's text changed: the document takes it.
  template <RepeatField field>
  void OnRepeatFieldChange() { HandFieldToDocument(field); }
  void OnUndo();
  // The list's keys of the edits: Delete, Ctrl+C and Ctrl+V.
  void OnDeleteLines();
  void OnCopyLines();
  void OnPasteLines();
  void OnRedo();
  void OnShowPictureWindow();
  void OnOpenAtStart();

  // Tells the list box how many lines the document lists, keeping the
  // selection; the list box asks for the lines it shows.
  void RefreshCommandList();
  void EnableRepeatControls(BOOL bEnable);

private:
  void AddAboutBoxToSystemMenu();
  void HandFieldToDocument(RepeatField field);
  void ShowSelection();
  // Selects the document's run in the command list, unless the list shows it already.
  void ShowSelectionInList();
  // Tab in the picture window: the keyboard comes back to the first repeat
  // field while Repeat is offered, else (and for Shift+Tab) to the list.
  void TakeKeyboardBack(bool bToList);
  // The message boxes of an outcome, then the focus on its field.
  void ShowOutcome(const DocOutcome& outcome);
  // A picture file, or a game whose chooser shows, as the path's kind says.
  void OpenChosenPath(const std::string& path);
  // Opens the source as Open opens a file; for nullptr, gives the refusal.
  std::string OpenGameSource(std::unique_ptr<CPictureSource> pSource, const std::string& refusal);

  CSignedEdit m_yOffsetEdit;
  CSignedEdit m_xOffsetEdit;
  CButton m_openButton;
  CStatic m_maxRepetitionsLabel;
  CEdit m_maxRepetitionsEdit;
  CButton m_repeatButton;
  CEdit m_minYEdit;
  CEdit m_minXEdit;
  CEdit m_maxYEdit;
  CEdit m_maxXEdit;
  CStatic m_yOffsetLabel;
  CStatic m_xOffsetLabel;
  CStatic m_minYLabel;
  CStatic m_minXLabel;
  CStatic m_maxYLabel;
  CStatic m_maxXLabel;
  CEdit m_informationEdit;
  CEdit m_hexCodeEdit;
  CListBox m_commandListBox;
  HICON m_icon;
  // The file type chosen when Open last opened something; none before.
  std::optional<std::size_t> m_nOpenFilterChosen;
  StartPlan m_startPlan;
  std::string m_startFailure;
  CPictureDoc m_document;
  CCommandListLines m_commandLines{m_document};
  CPictureFrame m_pictureFrame{m_document};
};

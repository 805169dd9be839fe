#pragma once
// Quorvel's main window: the command list of the open picture with the
// hexadecimal code of the selected command, the repeat fields and their
// request, Open, Quit and the About box on the system menu. The dialog owns
// the command list and the path of the open file, and the picture window
// beside it, which it tells of every change; every text and rule it shows
// comes from the window-free helpers.

#include <string>

#include "model/pic_command_list.h"
#include "model/repetition_history.h"
#include "platform/windows/controls.h"
#include "platform/windows/dialog.h"
#include "ui/picture_frame.h"
#include "ui/repeat_request.h"
#include "ui/signed_edit.h"

class CQuorvelDlg : public CDialog {
public:
  explicit CQuorvelDlg(CWnd* pParent = nullptr);
  ~CQuorvelDlg() override;
  const CMessageMap* GetMessageMap() const override;

  // Open without the chooser: everything Open does once a path is chosen.
  void OpenPicture(const CString& path);

  const CPicCommandList& GetCommandList() const { return m_commandList; }
  const CString& GetFilePath() const { return m_filePath; }
  HICON GetIcon() const { return m_icon; }

  // Undo and redo of the repeat requests made since the picture was opened,
  // for the dialog's keys and the picture window's Edit menu. Each saves the
  // picture and reports as Repeat does.
  void Undo();
  void Redo();
  bool CanUndo() const { return m_history.GetUndoStep() != nullptr; }
  bool CanRedo() const { return m_history.GetRedoStep() != nullptr; }
  std::string GetUndoMenuText() const;
  std::string GetRedoMenuText() const;

  // What the picture window reads: the list it draws, the selected line (-1
  // for none) and the repeat fields; and a line selected as a click on it does.
  CPicCommandList& GetCommandListForDrawing() { return m_commandList; }
  int GetSelectedLine();
  RepeatFieldTexts ReadRepeatFields() const;
  void SelectLineAsClicked(int nLine);
  CPictureFrame& GetPictureFrame() { return m_pictureFrame; }

protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;

  void OnSysCommand(UINT nID, LPARAM lParam);
  void OnPaint();
  void OnOpen();
  void OnSelchangeCommandList();
  void OnRepeat();
  void OnRepeatFieldChange();
  void OnShowPictureWindow();

  // False when not every command could be listed (memory, or the list box is full).
  bool RefreshCommandList();
  void EnableRepeatControls(BOOL bEnable);

private:
  void AddAboutBoxToSystemMenu();
  void ShowRepeatFieldFailure(const char* message, int nControlId);
  // Selects a line as a user's click does: hex code, guidance, repeat
  // controls, the picture window. False, doing nothing, for no such line.
  bool SelectCommandLine(int nIndex);
  // The end of every change of the picture: the list rebuilt (with the line
  // nSelect selected, or the selection kept when it is -1), the picture window
  // redrawn and the picture saved. Gives whether it was saved; bListedAll
  // whether every line is listed.
  bool RebuildAndSave(int nSelect, bool& bListedAll);
  // At most one box after the save: the notice given, then the warning when
  // the picture is now too large for a game.
  void ShowChangeNotices(const std::string& notice);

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
  CPicCommandList m_commandList;
  CString m_filePath;
  CRepetitionHistory m_history;
  CPictureFrame m_pictureFrame{*this};
};

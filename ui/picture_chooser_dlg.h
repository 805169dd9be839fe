#pragma once
// The picture chooser: the pictures a game lists, with number, size and VOL
// file, and a thumbnail of the selected one drawn by the renderer beside the
// list. It opens with the list focused and the first picture selected; Enter
// or a double click opens the selected picture, Escape and Cancel leave
// everything as it was. A picture that cannot be read says why instead.

#include <cstdint>

#include "model/agi_game.h"
#include "platform/windows/controls.h"
#include "platform/windows/dialog.h"
#include "platform/windows/image_view.h"

class CPictureChooserDlg : public CDialog {
public:
  // The game must outlive the dialog.
  explicit CPictureChooserDlg(const CAgiGame& game, CWnd* pParent = nullptr);
  ~CPictureChooserDlg() override = default;
  const CMessageMap* GetMessageMap() const override;

  // After IDOK: the number of the picture to open.
  std::int32_t GetChosenNumber() const { return m_nChosen; }
  const CImageView& GetThumbnail() const { return m_thumbnail; }

protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnSelchangePictureList();

private:
  void ListPictures();
  void ShowSelectedPicture();
  std::int32_t GetSelectedLine();

  const CAgiGame& m_game;
  CListBox m_pictureList;
  CStatic m_noteText;
  CImageView m_thumbnail;
  std::int32_t m_nChosen = -1;
};

/*
 * Shows a game's pictures in a list and keeps the thumbnail and note in step with the selected
 * line. A line's index is also its index in the game's pictures: ListPictures adds one line per
 * entry in order, and both the display and OnOK look the entry up by that index. Sorting or
 * filtering the list would break this link.
 */
#include "ui/picture_chooser_dlg.h"

#include <string>

#include "model/picture_renderer.h"
#include "platform/core/message_box.h"
#include "platform/core/messages.h"
#include "ui/picture_chooser_rules.h"
#include "ui/resources/resource_ids.h"

CPictureChooserDlg::CPictureChooserDlg(const CAgiGame& game, CWnd* pParent)
    : CDialog(IDD_PICTURE_CHOOSER, pParent), m_game(game) {}

const CMessageMap* CPictureChooserDlg::GetMessageMap() const {
  // A double click runs OnOK itself, so an unreadable picture is refused there just as with the OK
  // button.
  static const CMessageMap map(
      CDialog::GetMessageMap(),
      {
          OnNotify<CPictureChooserDlg>(LBN_SELCHANGE, IDC_PICTURE_LIST, &CPictureChooserDlg::OnSelchangePictureList),
          OnNotify<CPictureChooserDlg>(LBN_DBLCLK, IDC_PICTURE_LIST, &CPictureChooserDlg::OnOK),
      });
  return &map;
}

void CPictureChooserDlg::DoDataExchange(CDataExchange* pDX) {
  DDX_Control(pDX, IDC_PICTURE_LIST, m_pictureList);
  DDX_Control(pDX, IDC_PICTURE_NOTE, m_noteText);
}

BOOL CPictureChooserDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  SetWindowText(FormatPictureChooserTitle(m_game.GetFolderName()).c_str());
  m_thumbnail.Create(*this, IDC_PICTURE_THUMBNAIL);
  m_thumbnail.SetScale(PictureThumbnailScale());
  ListPictures();
  // Setting the selection raises no LBN_SELCHANGE, so the first picture has to be shown by a call
  // of its own.
  m_pictureList.SendMessage(LB_SETCURSEL, 0);
  ShowSelectedPicture();
  m_pictureList.SetFocus();
  // FALSE: the focus is set, on the list.
  return FALSE;
}

void CPictureChooserDlg::ListPictures() {
  for (const GamePictureEntry& entry : m_game.GetPictures()) {
    const std::string line = FormatPictureChoiceLine(entry);
    m_pictureList.SendMessage(LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(line.c_str()));
  }
}

std::int32_t CPictureChooserDlg::GetSelectedLine() {
  return static_cast<std::int32_t>(m_pictureList.SendMessage(LB_GETCURSEL));
}

void CPictureChooserDlg::OnSelchangePictureList() { ShowSelectedPicture(); }

void CPictureChooserDlg::ShowSelectedPicture() {
  const std::int32_t nLine = GetSelectedLine();
  const auto& pictures = m_game.GetPictures();
  // LB_ERR is negative, so with nothing selected, as in a game without pictures, the note and
  // thumbnail stay as they are.
  if (nLine < 0 || static_cast<std::size_t>(nLine) >= pictures.size()) return;
  const GamePictureEntry& entry = pictures[static_cast<std::size_t>(nLine)];
  const PictureThumbnail thumbnail = DrawPictureThumbnail(m_game, entry.nNumber);
  m_thumbnail.SetImage(thumbnail.image, AGI_PALETTE);
  m_noteText.SetWindowText(FormatPictureChoiceNote(entry, thumbnail.reason).c_str());
}

void CPictureChooserDlg::OnOK() {
  const PictureChoice choice = ChoosePictureLine(m_game.GetPictures(), GetSelectedLine());
  if (!choice.refusal.empty()) AfxMessageBox(choice.refusal.c_str(), MB_OK);
  // No number means the dialog stays open, whether or not a refusal was shown, and the user can
  // pick another line.
  if (!choice.nNumber) return;
  m_nChosen = *choice.nNumber;
  EndDialog(IDOK);
}

// The main dialog opening what is not a plain picture file: a game through
// its picture chooser or by a picture's number, and whatever the command line
// named, once the window is up.

#include <filesystem>
#include <system_error>

#include "command_line/tool_main.h"
#include "document/game_picture_source.h"
#include "platform/core/message_box.h"
#include "ui/open_rules.h"
#include "ui/picture_chooser_dlg.h"
#include "ui/quorvel_dlg.h"

namespace {

void Tell(const std::string& text) {
  if (!text.empty()) AfxMessageBox(text.c_str(), MB_OK);
}

}  // namespace

void CQuorvelDlg::OpenChosenPath(const std::string& path) {
  std::error_code error;
  if (ChooseOpenKind(path, std::filesystem::is_directory(path, error)) == OpenKind::game) {
    Tell(OpenGame(path));
  } else {
    OpenPicture(path);
  }
}

std::string CQuorvelDlg::OpenGame(const std::string& path) {
  CAgiGame game;
  std::string refusal;
  if (!OpenGameOfPictures(game, path, refusal)) return refusal;
  CPictureChooserDlg chooser(game, this);
  if (chooser.DoModal() != IDOK) return {};
  auto pSource = MakeGamePictureSource(game, chooser.GetChosenNumber(), refusal);
  return OpenGameSource(std::move(pSource), refusal);
}

std::string CQuorvelDlg::OpenGamePicture(const std::string& path, std::int32_t nNumber) {
  std::string refusal;
  auto pSource = MakeGamePictureSource(path, nNumber, refusal);
  return OpenGameSource(std::move(pSource), refusal);
}

std::string CQuorvelDlg::OpenGameSource(std::unique_ptr<CPictureSource> pSource, const std::string& refusal) {
  if (pSource == nullptr) return refusal;
  ShowOutcome(m_document.Open(std::move(pSource)));
  return {};
}

void CQuorvelDlg::SetStartPlan(const StartPlan& plan, std::string failure) {
  m_startPlan = plan;
  m_startFailure = std::move(failure);
}

void CQuorvelDlg::OnOpenAtStart() {
  if (!m_startFailure.empty()) {
    Tell(m_startFailure);
    return;
  }
  std::string failure;
  switch (m_startPlan.action) {
    case StartAction::openPictureFile:
      OpenPicture(m_startPlan.path);
      break;
    case StartAction::chooseGamePicture:
      failure = OpenGame(m_startPlan.path);
      break;
    case StartAction::openGamePicture:
      failure = OpenGamePicture(m_startPlan.path, m_startPlan.nPicture);
      break;
    case StartAction::none:
      break;
  }
  // Whoever started the program from a shell hears of it there too.
  if (!failure.empty()) ReportFailure(QUORVEL_PROGRAM_NAME, failure);
  Tell(failure);
}

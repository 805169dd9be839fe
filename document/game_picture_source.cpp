#include "document/game_picture_source.h"

#include "document/open_texts.h"
#include "document/result_texts.h"
#include "model/game_memory_estimate.h"
#include "model/pic_command_list.h"
#include "system/exceptions.h"

namespace {

std::string DescribeUnreadable(const CAgiGame& game, std::int32_t nNumber, const std::string& reason) {
  return FormatUnreadableGamePicture(nNumber, game.GetFolderName(), reason);
}

}  // namespace

bool ReadGamePicture(const CAgiGame& game, std::int32_t nNumber, CPicCommandList& list, std::string& refusal) {
  if (game.FindPicture(nNumber) == nullptr) {
    refusal = FormatNoGamePicture(nNumber, game.GetFolderName());
    return false;
  }
  std::string reason;
  try {
    if (game.LoadPicture(nNumber, list, &reason)) return true;
  } catch (const CFileException& exception) {
    reason = exception.GetErrorMessage();
  }
  refusal = DescribeUnreadable(game, nNumber, reason);
  return false;
}

bool CGamePictureSource::Load(CPicCommandList& list, std::string& whyNot, std::string& refusal) {
  std::string reason;
  m_expected.reset();
  if (m_game.LoadPicture(m_nNumber, list, &reason)) {
    m_expected = CFingerprintBuilder::Of(list.GetBytes());
    try {
      m_nInterpreterRoom = EstimateGamePictureRoom(m_game.GetFiles(), m_nNumber);
    } catch (const CFileException&) {
      // A logic or view that cannot be read leaves the estimate to the figure that depends on the game.
      m_nInterpreterRoom.reset();
    }
    return true;
  }
  refusal = DescribeUnreadable(m_game, m_nNumber, reason);
  whyNot = reason;
  return false;
}

bool CGamePictureSource::Save(CPicCommandList& list, CWalkProgress* pProgress, DocMessage& refusal) {
  const GameSaveOutcome outcome = m_game.SavePicture(m_nNumber, list, m_expected, pProgress);
  if (outcome.status == GameSaveStatus::saved || outcome.status == GameSaveStatus::unchanged) {
    m_expected = CFingerprintBuilder::Of(list.GetBytes());
    return true;
  }
  refusal.kind = DocMessageKind::refusal;
  refusal.text =
      outcome.status == GameSaveStatus::changedUnderneath ? FormatChangedUnderneath(GetDisplayName()) : outcome.message;
  refusal.file = outcome.unwritableFile;
  return false;
}

std::string CGamePictureSource::GetDisplayName() const {
  return m_game.GetFolderName() + " picture " + std::to_string(m_nNumber);
}

std::string CGamePictureSource::GetImageName() const {
  return m_game.GetFolderName() + "-picture-" + std::to_string(m_nNumber);
}

std::string CGamePictureSource::GetLocation() const {
  return m_game.GetFolder() + ", picture " + std::to_string(m_nNumber);
}

bool OpenGameOfPictures(CAgiGame& game, const std::string& gamePath, std::string& refusal) {
  std::string reason;
  try {
    if (game.Open(gamePath, &reason)) return true;
  } catch (const CFileException& exception) {
    reason = exception.GetErrorMessage();
  }
  refusal = FormatUnopenableGame(reason);
  return false;
}

std::unique_ptr<CGamePictureSource> MakeGamePictureSource(const std::string& gamePath, std::int32_t nNumber,
                                                          std::string& refusal) {
  CAgiGame game;
  if (!OpenGameOfPictures(game, gamePath, refusal)) return nullptr;
  return MakeGamePictureSource(game, nNumber, refusal);
}

std::unique_ptr<CGamePictureSource> MakeGamePictureSource(const CAgiGame& game, std::int32_t nNumber,
                                                          std::string& refusal) {
  // Read whole once, as Load will read it, so that a source is only made of a picture that can be.
  CPicCommandList list;
  if (!ReadGamePicture(game, nNumber, list, refusal)) return nullptr;
  refusal.clear();
  return std::make_unique<CGamePictureSource>(game, nNumber);
}

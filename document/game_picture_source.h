#pragma once
// A picture that lives inside an AGI game: picture nNumber of the game in a
// folder, read through the game layer and written back into the game after
// every change with the game layer's safe save. A save the game refuses (a
// picture too large for a game, no VOL room left, a read-only game) says why
// and writes nothing. So does a save of a picture that another program has
// changed in the game since Quorvel loaded or last saved it.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "document/picture_source.h"
#include "model/agi_game.h"

class CGamePictureSource : public CPictureSource {
public:
  // game: an opened game that lists picture nNumber.
  CGamePictureSource(CAgiGame game, std::int32_t nNumber) : m_game(std::move(game)), m_nNumber(nNumber) {}

  // False, with a refusal that names the picture and the game, when the picture cannot be read.
  bool Load(CPicCommandList& list, std::string& whyNot, std::string& refusal) override;
  // A game holds pictures of at most 65,535 bytes, so the save is short;
  // pProgress hears only of a wait for another save of the game.
  bool Save(CPicCommandList& list, CWalkProgress* pProgress, DocMessage& refusal) override;
  // "mygame picture 12"
  std::string GetDisplayName() const override;
  // "mygame-picture-12"
  std::string GetImageName() const override;
  // "/home/me/mygame, picture 12"
  std::string GetLocation() const override;
  std::string GetFolder() const override { return m_game.GetFolder(); }
  bool IsInGame() const override { return true; }
  // Counted by Load from the game's files.
  std::optional<std::int64_t> GetInterpreterRoom() const override { return m_nInterpreterRoom; }

  const CAgiGame& GetGame() const { return m_game; }

private:
  CAgiGame m_game;
  std::int32_t m_nNumber;
  std::optional<std::int64_t> m_nInterpreterRoom;
  // The picture as loaded or last saved; none before a load.
  std::optional<ContentFingerprint> m_expected;
};

// Opens the game at gamePath (its folder or one of its directory files); false,
// with a sentence for a message box or a command line in refusal, when there
// is no game there or it cannot be read.
bool OpenGameOfPictures(CAgiGame& game, const std::string& gamePath, std::string& refusal);

// Reads picture nNumber of the game into list: the one reading of a game's
// picture with its failure, for the windows and the tools. False, with a
// sentence for a message box or a command line in refusal, when the game has
// no picture nNumber or it cannot be read. Raises CMemoryException.
bool ReadGamePicture(const CAgiGame& game, std::int32_t nNumber, CPicCommandList& list, std::string& refusal);

// The source of picture nNumber of the game at gamePath (its folder or one of
// its directory files), once the picture has been read whole; nullptr, with
// a sentence for a message box or a command line in refusal, when there is no
// game there or no readable picture nNumber in it. Raises CMemoryException.
std::unique_ptr<CGamePictureSource> MakeGamePictureSource(const std::string& gamePath, std::int32_t nNumber,
                                                          std::string& refusal);
// The same for a game already opened, as the picture chooser has it.
std::unique_ptr<CGamePictureSource> MakeGamePictureSource(const CAgiGame& game, std::int32_t nNumber,
                                                          std::string& refusal);

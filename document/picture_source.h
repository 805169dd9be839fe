#pragma once
// Where the open picture lives, and how it is read and written back there.
// A picture file is one such place, a picture inside an AGI game another.

#include <cstdint>
#include <optional>
#include <string>

#include "document/doc_outcome.h"

class CPicCommandList;
class CWalkProgress;

class CPictureSource {
public:
  virtual ~CPictureSource() = default;

  // Fills the list. False when the place holds nothing that reads as a
  // picture, with whyNot saying why ("it begins with ..."), and refusal the
  // text of a message box when the place has one to say of it; the list is
  // then empty. Raises CFileException or CMemoryException.
  virtual bool Load(CPicCommandList& list, std::string& whyNot, std::string& refusal) = 0;
  // Writes every command of the list back, telling pProgress (which may be
  // nullptr) how far it has got. False, with refusal saying why, when it
  // cannot; the old picture then stays as it was. Raises CFileException.
  virtual bool Save(CPicCommandList& list, CWalkProgress* pProgress, DocMessage& refusal) = 0;
  // How the windows name the picture: "picture.012".
  virtual std::string GetDisplayName() const = 0;
  // A file name for an image of the picture, without folder or extension.
  virtual std::string GetImageName() const = 0;
  // Where it is, in full: the file's path.
  virtual std::string GetLocation() const = 0;
  // The folder it stands in: the file's, or the game's; empty for a place in no folder.
  virtual std::string GetFolder() const { return {}; }
  // Whether the place is an AGI game, whose own refusal of a picture too
  // large for a game stands in for the document's warning.
  virtual bool IsInGame() const { return false; }
  // The bytes Sierra's own interpreter leaves for a picture in the game that
  // holds this one; nothing when the place is no game or its files do not tell.
  virtual std::optional<std::int64_t> GetInterpreterRoom() const { return std::nullopt; }
};

#pragma once
// The four directories of an AGI game (logic, picture, view, sound) as its
// files hold them at the time of Read. Version 2 keeps each in a file of its
// own; version 3 keeps all four in the <ID>DIR file, which begins with four
// 16-bit little-endian offsets to them, in that order, each running to the
// next one and the last to the end of the file. The bytes of the file holding
// the picture directory are kept, so that a save can replace that file with
// one entry changed and every other byte as it was read.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "model/game_files.h"
#include "model/resource_directory.h"

class CGameDirectories {
public:
  // A listing or a read needs the picture directory only; a save needs all four.
  enum Scope { allDirectories, picturesOnly };

  // False, with the reason, when the picture directory cannot be had: its
  // file is missing or cannot be opened, or (version 3) the four offsets are
  // out of order or point past the end. Another directory whose file is
  // missing counts as empty; one whose file exists but cannot be opened is
  // left empty and named by GetUnreadReason. Raises CFileException for a
  // failure while reading an opened file, CMemoryException.
  bool Read(const CGameFiles& files, std::string* pReason = nullptr, Scope scope = allDirectories);

  const CResourceDirectory& Get(ResourceType type) const { return m_directories[static_cast<int>(type)]; }
  // Empty when every directory that exists was read; else which one was not.
  // A save must not guess what such a directory points to.
  const std::string& GetUnreadReason() const { return m_unreadReason; }
  // Faults that leave the pictures readable, such as a picture directory
  // whose length is no multiple of 3; empty for a sound game.
  const std::vector<std::string>& GetNotes() const { return m_notes; }

  // Empty when every directory file that the game had when opened was read
  // now as it was then in shape: there still, a regular file, not emptied,
  // and in whole entries where it was then. Else which one is in flux and how,
  // a clause: another program may be writing it, and a save must not guess
  // which VOL bytes are free. A directory the game never had is no fault.
  std::string DescribeChangeSince(const CGameDirectories& opened, const CGameFiles& files) const;

  const std::string& GetPictureFilePath() const { return m_pictureFilePath; }
  // The bytes of the picture directory's file with entry nNumber, which the
  // directory holds, set to the location. Raises CMemoryException.
  std::vector<std::uint8_t> GetPictureFileWithEntry(std::int32_t nNumber, const ResourceLocation& location) const;

private:
  bool ReadVersion2(const CGameFiles& files, std::string* pReason, Scope scope);
  bool ReadVersion3(const CGameFiles& files, std::string* pReason);
  void NoteStrayBytes(const std::string& where);
  std::string DescribeChangeOf(ResourceType type, const CGameDirectories& opened, const CGameFiles& files) const;

  std::array<CResourceDirectory, RESOURCE_TYPE_COUNT> m_directories;
  // Whether the game has a file for the directory, and how long it is.
  std::array<bool, RESOURCE_TYPE_COUNT> m_bHasFile{};
  std::array<std::size_t, RESOURCE_TYPE_COUNT> m_nFileSizes{};
  std::string m_unreadReason;
  std::vector<std::string> m_notes;
  std::string m_pictureFilePath;
  std::vector<std::uint8_t> m_pictureFileBytes;
  std::size_t m_nPictureStart = 0;  // of the picture directory in its file
};

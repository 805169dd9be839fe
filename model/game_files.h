#pragma once
// Where an AGI game's files lie: its folder, its version and the names that its
// directory and VOL files have on disk, matched without regard to case (games
// copied from DOS have upper-case names, fan games often lower-case ones).
// Version 2 has LOGDIR, PICDIR, VIEWDIR and SNDDIR with VOL.0 to VOL.15;
// version 3 has one <ID>DIR (KQ4DIR, say) with <ID>VOL.0 to <ID>VOL.15. It
// looks at names only: reading the files is for CGameDirectories and
// CVolRecordReader.

#include <array>
#include <cstdint>
#include <map>
#include <string>

#include "model/resource_directory.h"

class CGameFiles {
public:
  static constexpr std::int32_t VOL_COUNT = CResourceDirectory::MAX_VOL + 1;
  // The file in the game's folder that Quorvel's saves lock, one at a time.
  static constexpr const char* SAVE_LOCK_NAME = ".quorvel-save.lock";

  // path: a game's folder, or any of its directory files (for version 2 any
  // of the four, for version 3 the <ID>DIR file). False, with the reason,
  // when no game is there.
  bool Find(const std::string& path, std::string* pReason = nullptr);
  // Looks at the folder again for the same game, so that files added or
  // removed since are seen. False, with the reason, when the folder is gone.
  bool Refresh(std::string* pReason = nullptr);

  // 2 or 3; 0 before a successful Find.
  int GetVersion() const { return m_nVersion; }
  const std::string& GetFolder() const { return m_folder; }
  // The folder's own name ("mygame"), for titles.
  std::string GetFolderName() const;
  // The file holding the directory of that type (for version 3 the one file
  // for all four); empty when the game has none.
  std::string GetDirectoryPath(ResourceType type) const;
  // Its name as on disk, or as the game would spell it when it is missing.
  std::string GetDirectoryName(ResourceType type) const;
  // Empty when the VOL file is missing or nVol is outside 0 to 15.
  std::string GetVolPath(std::int32_t nVol) const;
  std::string GetVolName(std::int32_t nVol) const;
  // Why a file the game lacks is not there, as Find or Refresh saw it: "VOL.1
  // is missing", "VOL.1 is a folder, not a file".
  std::string DescribeAbsent(const std::string& name) const;
  std::string GetSaveLockPath() const;

private:
  bool Locate(const std::string& folder, int nVersion, const std::string& id, std::string* pReason);
  // The name the game would give a file, in the case of its other files.
  std::string SpellName(const std::string& upperName) const;

  std::string m_folder;
  int m_nVersion = 0;
  std::string m_id;  // version 3: the upper-case name in front of "DIR"
  bool m_bLowerCase = false;
  std::array<std::string, RESOURCE_TYPE_COUNT> m_directoryNames;  // as on disk, empty when missing
  std::array<std::string, VOL_COUNT> m_volNames;
  std::map<std::string, std::string> m_otherKinds;  // upper-case name: what stands there instead of a file
};

#pragma once
// A deliberately plain AGI game for the tests and the fuzzer: every resource
// read the slow, obvious way into memory, and games of version 2 or 3 written
// from resources in memory. The game layer is compared with it.

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

using Bytes = std::vector<std::uint8_t>;

// logic, picture, view, sound
constexpr int REFERENCE_TYPE_COUNT = 4;
constexpr int REFERENCE_PICTURES = 1;

struct ReferenceResource {
  std::uint8_t nVolByte = 0;  // the VOL number, with bit 7 for a packed picture
  int nExpandedLength = 0;
  Bytes stored;  // the record's data as it is stored
};

struct ReferenceGame {
  int nVersion = 2;
  std::string id;  // version 3: in front of DIR and VOL
  std::array<std::map<int, ReferenceResource>, REFERENCE_TYPE_COUNT> resources;

  // Every resource whose record can be framed. Throws std::runtime_error for
  // a folder without a game.
  static ReferenceGame Read(const std::string& folder);
  // Directory files and VOL files; each VOL file holds its records in the
  // order of type and number, back to back. Names are upper case unless
  // bLowerCase.
  void Write(const std::string& folder, bool bLowerCase = false) const;
  // The same game as version 3 with that id; pictures packed where bPack and
  // packing gives them back, else stored as they are.
  ReferenceGame ToVersion3(const std::string& newId, bool bPack) const;
};

// What one directory entry reads as: its three bytes, and the whole record
// they point to (empty when it cannot be framed).
struct ReferenceEntry {
  Bytes entry;
  Bytes record;
  bool operator==(const ReferenceEntry&) const = default;
};
using ReferenceSnapshot = std::map<std::pair<int, int>, ReferenceEntry>;

// Every entry of every directory of the game in the folder, by type and number.
ReferenceSnapshot SnapshotEntries(const std::string& folder);
// Empty when every entry of before, but that of picture nNumber, reads the
// same in after, with the same record; else what differs.
std::string DescribeOtherChanges(const ReferenceSnapshot& before, const ReferenceSnapshot& after, int nNumber);

// The plain nibble packing of version 3 pictures; nothing for bytes it cannot take.
std::optional<Bytes> PackReferencePicture(const Bytes& bytes);
Bytes ExpandReferencePicture(const Bytes& packed, int nExpandedLength);

// The path of the file in folder whose name is upperName in any case; empty when none.
std::string FindFileInAnyCase(const std::string& folder, const std::string& upperName);
// Every file of the folder with its bytes, but for the lock file of Quorvel's
// saves: a save may leave it behind, empty, and no game reads it.
std::map<std::string, Bytes> ReadAllFiles(const std::string& folder);

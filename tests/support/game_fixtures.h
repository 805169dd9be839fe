#pragma once
// Games for the tests: small ones written by them, copies of the collection's,
// and the changes another program or a damaged disk would make to their files.

#include <cstdint>
#include <functional>
#include <string>

#include "model/resource_directory.h"
#include "tests/support/reference_game.h"
#include "tests/support/temp_folder.h"

// A game of a few resources of each type in VOL.0 and VOL.1 (XYVOL.n for
// version 3, pictures packed when bPacked): logic 0, 3 and 9, pictures 1, 2
// (with F0 and F2, so that packing matters) and 5, views 0 and 1, sound 2.
ReferenceGame MakeSmallGame(int nVersion, bool bPacked = false);
// Writes the game into a new folder named name inside folder; gives its path.
std::string WriteGame(const CTempFolder& folder, const std::string& name, const ReferenceGame& game,
                      bool bLowerCase = false);
// MakeSmallGame, written, with the entry of logic 9 cleared: its record in
// VOL.0, between logic 0 and picture 1, is 40 bytes (42 in version 3) of free room.
std::string WriteSmallGame(const CTempFolder& folder, const std::string& name, int nVersion, bool bPacked = false,
                           bool bLowerCase = false);
// Copies a game's folder into a new folder named name, its files writable.
std::string CopyGame(const std::string& source, const CTempFolder& folder, const std::string& name);

// The small game's variants that the save tests run in turn.
struct GameVariant {
  const char* name;
  int nVersion;
  bool bPacked;
};
extern const GameVariant GAME_VARIANTS[3];

// A VOL file of the small game (XYVOL.n in version 3).
std::string SmallGameVolPath(const std::string& folder, int nVersion, int nVol);
// The picture with one command more in front of its end.
Bytes WithCommand(const Bytes& picture, const Bytes& command);
// The picture with nFills fills more in front of its end.
Bytes WithFills(Bytes picture, int nFills);
// Picture n of the game in the folder as the game layer reads it; empty when it cannot.
Bytes ReadGamePicture(const std::string& folder, int nNumber);

// The location entry n of a type's directory holds; VOL -1 when it holds none.
ResourceLocation EntryOf(const std::string& folder, int nType, int nNumber);
// Sets entry n of a type's directory, as another program would.
void SetEntry(const std::string& folder, int nType, int nNumber, const Bytes& entry);
void PatchFile(const std::string& path, std::size_t nOffset, const Bytes& bytes);
// Overwrites the bytes at nAt of picture n's record in the small game of that version.
void PatchPictureRecord(const std::string& folder, int nVersion, int nPicture, std::size_t nAt, const Bytes& bytes);
void ResizeFile(const std::string& path, std::size_t nSize);
// The sum of the sizes of the game's VOL files.
std::int64_t TotalVolSize(const std::string& folder);


// Runs check in a child process that permissions bind: for root as the user
// nobody, else as the test's own user. Gives what check gave; false when the
// child could not become nobody.
bool RunBoundByPermissions(const std::function<bool()>& check);

// Writes a game from the input, reads it through the game layer and saves a
// picture into it, comparing with the plain reference reader. Half the inputs
// give the directory and VOL files' bytes as they are; the other half describe
// resources that the reference writer turns into a game, whose files a few
// patches then damage, so that the deeper paths of reading and saving are
// reached as well as every kind of bad data.
#include <fuzzer/FuzzedDataProvider.h>

#include <filesystem>
#include <fstream>

#include "fuzz_checks.h"
#include "model/agi_game.h"
#include "model/game_memory_estimate.h"
#include "model/logic_loads.h"
#include "tests/support/reference_game.h"

namespace {

namespace fs = std::filesystem;

const char* const V2_DIRECTORIES[] = {"LOGDIR", "PICDIR", "VIEWDIR", "SNDDIR"};

Bytes ConsumeBytes(FuzzedDataProvider& provider, std::size_t nMost) {
  return provider.ConsumeBytes<std::uint8_t>(provider.ConsumeIntegralInRange<std::size_t>(0, nMost));
}

std::string VolName(int nVersion, int nVol) {
  return (nVersion == 3 ? "FZVOL." : "VOL.") + std::to_string(nVol);
}

void WriteRawGame(FuzzedDataProvider& provider, const std::string& folder, int nVersion) {
  if (nVersion == 2) {
    for (const char* name : V2_DIRECTORIES) {
      if (provider.ConsumeBool()) WriteScratchFile(folder + "/" + name, ConsumeBytes(provider, 64));
    }
  } else {
    WriteScratchFile(folder + "/FZDIR", ConsumeBytes(provider, 96));
  }
  for (int nVol = 0; nVol < 2; ++nVol) {
    WriteScratchFile(folder + "/" + VolName(nVersion, nVol), ConsumeBytes(provider, 600));
  }
}

void WriteDescribedGame(FuzzedDataProvider& provider, const std::string& folder, int nVersion) {
  ReferenceGame game;
  game.nVersion = nVersion;
  game.id = "FZ";
  for (int n = provider.ConsumeIntegralInRange(1, 10); n > 0; --n) {
    const int nType = provider.ConsumeIntegralInRange(0, 3);
    const int nNumber = provider.ConsumeIntegralInRange(0, 12);
    ReferenceResource resource;
    resource.nVolByte = provider.ConsumeIntegralInRange<std::uint8_t>(0, 2);
    resource.stored = ConsumeBytes(provider, 200);
    resource.nExpandedLength = static_cast<int>(resource.stored.size());
    const auto packed = nVersion == 3 && nType == REFERENCE_PICTURES && provider.ConsumeBool()
                            ? PackReferencePicture(resource.stored)
                            : std::nullopt;
    if (packed) {
      resource.nVolByte |= 0x80;
      resource.stored = *packed;
    }
    game.resources[nType][nNumber] = resource;
  }
  game.Write(folder);
  // Damage: a few bytes of one of the files overwritten or cut.
  for (int n = provider.ConsumeIntegralInRange(0, 3); n > 0; --n) {
    const std::string name = provider.ConsumeBool() ? (nVersion == 3 ? "FZDIR" : V2_DIRECTORIES[provider.ConsumeIntegralInRange(0, 3)])
                                                    : VolName(nVersion, provider.ConsumeIntegralInRange(0, 1));
    const std::string path = folder + "/" + name;
    if (!fs::exists(path)) continue;
    const auto nSize = fs::file_size(path);
    const auto nAt = provider.ConsumeIntegralInRange<std::uintmax_t>(0, nSize + 2);
    if (provider.ConsumeBool()) {
      fs::resize_file(path, std::min(nAt, nSize));
      continue;
    }
    const Bytes bytes = ConsumeBytes(provider, 4);
    std::fstream file(path, std::ios::binary | std::ios::in | std::ios::out);
    file.seekp(static_cast<std::streamoff>(std::min(nAt, nSize)));
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
}

// What the reference reader takes picture n of the snapshot to expand to.
std::optional<Bytes> ExpectedPicture(const ReferenceSnapshot& snapshot, int nVersion, int nNumber) {
  const auto found = snapshot.find({REFERENCE_PICTURES, nNumber});
  if (found == snapshot.end() || found->second.record.empty()) return std::nullopt;
  const Bytes& record = found->second.record;
  const std::size_t nHeader = nVersion == 3 ? 7 : 5;
  const Bytes stored(record.begin() + static_cast<long>(nHeader), record.end());
  const int nExpanded = record[3] | record[4] << 8;
  if (nVersion == 2 || !(record[2] & 0x80)) {
    if (nVersion == 3 && nExpanded != static_cast<int>(stored.size())) return std::nullopt;
    return stored;
  }
  const Bytes expanded = ExpandReferencePicture(stored, nExpanded);
  if (static_cast<int>(expanded.size()) != nExpanded) return std::nullopt;
  return expanded;
}

void CheckReads(const CAgiGame& game, const ReferenceSnapshot& snapshot) {
  for (const GamePictureEntry& entry : game.GetPictures()) {
    const GamePictureRead read = game.ReadPicture(entry.nNumber);
    FUZZ_CHECK(read.bRead || !read.reason.empty());
    FUZZ_CHECK(entry.IsReadable() || !read.bRead);
    const std::optional<Bytes> expected = ExpectedPicture(snapshot, game.GetVersion(), entry.nNumber);
    FUZZ_CHECK(read.bRead == expected.has_value());
    if (read.bRead) FUZZ_CHECK(read.bytes == *expected);
  }
}

// The interpreter's room for each picture, from whatever the logics hold: a
// count of loads that are none negative and a room within the heap, or none.
void CheckMemoryEstimates(const CAgiGame& game) {
  for (const GamePictureEntry& entry : game.GetPictures()) {
    const std::optional<InterpreterLoad> load = CountInterpreterLoad(game.GetFiles(), entry.nNumber);
    const std::optional<std::int64_t> room = EstimateGamePictureRoom(game.GetFiles(), entry.nNumber);
    FUZZ_CHECK(load.has_value() == room.has_value());
    if (!load) continue;
    for (const std::int64_t nSize : {load->nWordsSize, load->nObjectSize, load->nLogic0Size, load->nRoomLogicSize,
                                     load->nViewsSize, load->nSoundsSize, load->nLogicsSize}) {
      FUZZ_CHECK(nSize >= 0);
    }
    FUZZ_CHECK(*room == EstimatePictureRoom(*load) && *room >= 0 && *room <= INTERPRETER_HEAP_SIZE);
  }
}

// A logic's code of the input's bytes, scanned for its loads: the scan stops
// within the bytes, whatever they hold, and finds only numbers a byte gives.
void CheckLogicScan(FuzzedDataProvider& provider) {
  const Bytes logic = ConsumeBytes(provider, 300);
  const LogicLoads loads = ScanLogicLoads(logic, provider.ConsumeIntegralInRange(0, 255));
  for (const auto* pNumbers : {&loads.views, &loads.sounds, &loads.logics, &loads.pictures}) {
    for (const std::int32_t nNumber : *pNumbers) FUZZ_CHECK(nNumber >= 0 && nNumber <= 255);
  }
}

// before: the folder as the save finds it.
void CheckSave(CAgiGame& game, const std::string& folder, const ReferenceSnapshot& before,
               FuzzedDataProvider& provider) {
  const auto& pictures = game.GetPictures();
  const int nNumber = pictures[provider.ConsumeIntegralInRange<std::size_t>(0, pictures.size() - 1)].nNumber;
  const GamePictureRead old = game.ReadPicture(nNumber);
  const Bytes bytes = provider.ConsumeBool() && old.bRead ? old.bytes : ConsumeBytes(provider, 300);
  const auto files = ReadAllFiles(folder);
  const GameSaveOutcome outcome = game.SavePicture(nNumber, bytes);
  if (outcome.status != GameSaveStatus::saved) {
    FUZZ_CHECK(ReadAllFiles(folder) == files);
    FUZZ_CHECK((outcome.status == GameSaveStatus::unchanged) == (old.bRead && old.bytes == bytes));
    return;
  }
  const ReferenceSnapshot after = SnapshotEntries(folder);
  FUZZ_CHECK(DescribeOtherChanges(before, after, nNumber).empty());
  FUZZ_CHECK(ExpectedPicture(after, game.GetVersion(), nNumber) == bytes);
  FUZZ_CHECK(game.ReadPicture(nNumber).bytes == bytes);
  FUZZ_CHECK(ReadAllFiles(folder).size() == files.size());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider provider(data, size);
  CheckLogicScan(provider);
  const std::string folder = GetScratchFolder() + "/game";
  fs::remove_all(folder);
  fs::create_directory(folder);
  const int nVersion = provider.ConsumeBool() ? 3 : 2;
  if (provider.ConsumeBool()) {
    WriteRawGame(provider, folder, nVersion);
  } else {
    WriteDescribedGame(provider, folder, nVersion);
  }
  CAgiGame game;
  std::string reason;
  if (!game.Open(folder, &reason)) {
    FUZZ_CHECK(!reason.empty() && game.GetPictures().empty());
    return 0;
  }
  FUZZ_CHECK(!game.GetPictures().empty());
  // Reading changes nothing, so the snapshot before the reads is the one before the save.
  const ReferenceSnapshot snapshot = SnapshotEntries(folder);
  CheckReads(game, snapshot);
  CheckMemoryEstimates(game);
  CheckSave(game, folder, snapshot, provider);
  return 0;
}

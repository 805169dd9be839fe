#include "render_tool/game_render.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "command_line/picture_reading.h"
#include "command_line/tool_main.h"
#include "document/game_picture_source.h"
#include "model/agi_game.h"
#include "model/game_files.h"
#include "model/pic_command_list.h"
#include "system/exceptions.h"
#include "system/file_replacement.h"
#include "system/path_text.h"
#include "render_tool/path_identity.h"
#include "render_tool/picture_index_page.h"
#include "render_tool/render_job.h"

namespace {

constexpr const char* INDEX_PAGE_NAME = "index.html";

bool Fail(std::string& error, std::string reason) {
  error = std::move(reason);
  return false;
}

// The directory and VOL files the game has now.
std::vector<std::string> GameFilePaths(const CGameFiles& files) {
  std::vector<std::string> paths;
  for (int type = 0; type < RESOURCE_TYPE_COUNT; ++type) {
    const std::string path = files.GetDirectoryPath(static_cast<ResourceType>(type));
    if (!path.empty()) paths.push_back(path);
  }
  for (std::int32_t nVol = 0; nVol < CGameFiles::VOL_COUNT; ++nVol) {
    const std::string path = files.GetVolPath(nVol);
    if (!path.empty()) paths.push_back(path);
  }
  return paths;
}

// False, with the game layer's reason for the index page, when picture nNumber cannot be read into list.
bool ReadPictureForPage(const CAgiGame& game, std::int32_t nNumber, CPicCommandList& list, std::string& reason) {
  try {
    return game.LoadPicture(nNumber, list, &reason);
  } catch (const CFileException& exception) {
    reason = exception.GetReason();
    return false;
  }
}

// One picture of --all into its two images; false only when they cannot be written.
bool RenderOnePicture(const CAgiGame& game, const GamePictureEntry& entry, const RenderOptions& options,
                      std::vector<PictureIndexEntry>& page, std::vector<std::string>& warnings, std::string& error) {
  const std::string name = "picture " + std::to_string(entry.nNumber);
  CPicCommandList list;
  std::string reason = entry.reason;
  if (entry.IsReadable()) ReadPictureForPage(game, entry.nNumber, list, reason);
  if (!reason.empty()) {
    warnings.push_back(name + " cannot be read: " + reason);
    page.push_back({entry.nNumber, {}, {}, reason});
    return true;
  }
  PictureIndexEntry shown{entry.nNumber, AllPicturesImageName(entry.nNumber, "visual"),
                          AllPicturesImageName(entry.nNumber, "priority"), {}};
  const std::filesystem::path folder = PathOfText(options.allFolder);
  const ImageRequest request{TextOfPath(folder / shown.visualName), TextOfPath(folder / shown.priorityName), -1,
                             options.nScale};
  if (!WritePictureImages(list, request, error)) return false;
  const std::string ending = DescribePictureEnding(name, list);
  if (!ending.empty()) warnings.push_back(ending);
  page.push_back(std::move(shown));
  return true;
}

}  // namespace

bool LoadGamePicture(const std::string& gamePath, std::int32_t nNumber, CPicCommandList& list, std::string& error) {
  CAgiGame game;
  return OpenGameOfPictures(game, gamePath, error) && ReadGamePicture(game, nNumber, list, error);
}

bool CheckOutputsSpareTheGame(const std::string& gamePath, std::span<const std::string* const> outputs,
                              std::string& error) {
  CGameFiles files;
  // A folder without a game is told when the picture is read.
  if (!files.Find(gamePath)) return true;
  for (const std::string& file : GameFilePaths(files)) {
    for (const std::string* pOutput : outputs) {
      if (IsSameFile(*pOutput, file)) return Fail(error, FormatRefusal(*pOutput + " is one of the game's files"));
    }
  }
  return true;
}

std::string AllPicturesImageName(std::int32_t nNumber, const char* screen) {
  char name[64];
  std::snprintf(name, sizeof name, "picture.%03d.%s.png", static_cast<int>(nNumber), screen);
  return name;
}

bool RenderAllGamePictures(const RenderOptions& options, std::string& error, std::vector<std::string>& warnings) {
  warnings.clear();
  CAgiGame game;
  if (!OpenGameOfPictures(game, options.picturePath, error)) return false;
  std::error_code code;
  std::filesystem::create_directories(PathOfText(options.allFolder), code);
  if (code) return Fail(error, "cannot write " + options.allFolder + ": " + code.message());
  std::vector<PictureIndexEntry> page;
  for (const GamePictureEntry& entry : game.GetPictures()) {
    if (!RenderOnePicture(game, entry, options, page, warnings, error)) return false;
  }
  const std::string html = MakePictureIndexPage(game.GetFolderName(), page, options.nScale);
  const std::vector<std::uint8_t> bytes(html.begin(), html.end());
  const FileContents index{TextOfPath(PathOfText(options.allFolder) / INDEX_PAGE_NAME), bytes};
  std::string reason;
  return ReplaceFiles({&index, 1}, &reason) || Fail(error, reason);
}

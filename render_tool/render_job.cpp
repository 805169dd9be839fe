#include "render_tool/render_job.h"


#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <utility>
#include <vector>

#include "command_line/picture_reading.h"
#include "command_line/tool_main.h"
#include "document/open_texts.h"
#include "model/number_text.h"
#include "model/pic_command_list.h"
#include "model/picture_ending.h"
#include "model/picture_renderer.h"
#include "system/exceptions.h"
#include "system/file_replacement.h"
#include "system/indexed_png.h"
#include "system/native_file.h"
#include "render_tool/game_render.h"
#include "render_tool/path_identity.h"

namespace {

constexpr const char* TOO_LONG = "the name is too long";

bool Fail(std::string& error, std::string reason) {
  error = std::move(reason);
  return false;
}

// The command line already refuses equal names; this catches the same file
// under another spelling or through a link, whether it exists yet or not,
// which would be lost or overwritten.
bool CheckOutputsAreDistinct(const RenderOptions& options, std::string& error) {
  const std::string* outputs[] = {&options.visualPath, &options.priorityPath};
  if (options.nPicture >= 0) {
    if (!CheckOutputsSpareTheGame(options.picturePath, outputs, error)) return false;
  } else {
    for (const std::string* pOutput : outputs) {
      if (IsSameFile(*pOutput, options.picturePath)) return Fail(error, FormatRefusal(*pOutput + " is the picture itself"));
    }
  }
  if (IsSameFile(options.visualPath, options.priorityPath)) {
    return Fail(error, FormatRefusal(options.visualPath + " and " + options.priorityPath + " are the same file"));
  }
  return true;
}

// A name the system refuses as too long fails every later step with a reason
// that would not say so.
bool CheckNameLengths(const RenderOptions& options, std::string& error) {
  if (IsNameTooLong(options.picturePath)) return Fail(error, FormatUnreadablePicture(options.picturePath, TOO_LONG));
  for (const std::string* pOutput : {&options.visualPath, &options.priorityPath}) {
    if (IsNameTooLong(*pOutput)) return Fail(error, "cannot write " + *pOutput + ": " + TOO_LONG);
  }
  return true;
}

bool LoadPicture(const std::string& path, CPicCommandList& list, std::string& error) {
  bool bLoaded = false;
  LoadRefusal refusal;
  try {
    bLoaded = list.LoadFromFile(path, &refusal);
  } catch (const CException& exception) {
    return Fail(error, FormatReadFailure(path, exception.GetErrorMessage()));
  }
  if (!bLoaded) return Fail(error, FormatUnreadablePicture(path, FormatLoadRefusal(refusal)));
  return true;
}

// 160 x 168 with the pixel's value as its index, or each AGI pixel as a
// block 2K wide and K high, the shape it has on a PC screen.
IndexedImage MakeScreenImage(const std::array<std::uint8_t, SCREEN_PIXELS>& screen, int nScale) {
  IndexedImage image{SCREEN_WIDTH, SCREEN_HEIGHT, std::vector<std::uint8_t>(screen.begin(), screen.end())};
  return nScale == 0 ? image : ScaleIndexedImage(image, 2 * nScale, nScale);
}

struct EncodedOutput {
  std::string path;
  std::vector<std::uint8_t> png;
};

bool EncodeOutput(const std::string& path, const std::array<std::uint8_t, SCREEN_PIXELS>& screen, int nScale,
                  std::vector<EncodedOutput>& outputs, std::string& error) {
  if (path.empty()) return true;
  EncodedOutput output{path, {}};
  std::string reason;
  if (!EncodeIndexedPng(MakeScreenImage(screen, nScale), AGI_PALETTE, output.png, &reason)) {
    return Fail(error, "cannot write " + path + ": " + reason);
  }
  outputs.push_back(std::move(output));
  return true;
}

}  // namespace

bool WritePictureImages(const CPicCommandList& list, const ImageRequest& request, std::string& error) {
  const auto pScreens = std::make_unique<PictureScreens>();
  RenderPicture(list, *pScreens, request.nLastCommand);
  std::vector<EncodedOutput> outputs;
  if (!EncodeOutput(request.visualPath, pScreens->visual, request.nScale, outputs, error) ||
      !EncodeOutput(request.priorityPath, pScreens->priority, request.nScale, outputs, error)) {
    return false;
  }
  std::vector<FileContents> files;
  for (const EncodedOutput& output : outputs) files.push_back({output.path, output.png});
  std::string reason;
  return ReplaceFiles(files, &reason) || Fail(error, reason);
}

std::string DescribePictureEnding(const std::string& name, const CPicCommandList& list) {
  const PictureEnding ending = ExaminePictureEnding(list);
  if (ending.bEmpty) return name + " is empty; it is drawn as a blank picture";
  if (ending.bHasEnd) return {};
  if (ending.nMissingBytes == 0) return name + " has no end-of-picture byte FF; it is drawn to the end of the file";
  char opcode[3];
  std::snprintf(opcode, sizeof opcode, "%02X", ending.lastOpcode);
  return name + " stops in the middle of command " + std::to_string(ending.nLastCommand) + " (" + opcode + "), " +
         FormatByteCount(ending.nMissingBytes) +
         " short, with no end-of-picture byte FF; it is drawn as an interpreter draws it, without the missing part";
}

std::string DescribeUptoPastTheEnd(const std::string& name, const CPicCommandList& list, int nLastCommand) {
  const std::int32_t nCount = list.GetCommandCount();
  if (nLastCommand < nCount) return {};
  const std::string commands = nCount == 0   ? "no commands"
                               : nCount == 1 ? "1 command (0)"
                                             : std::to_string(nCount) + " commands (0 to " +
                                                   std::to_string(nCount - 1) + ")";
  return "--upto " + std::to_string(nLastCommand) + " is past the last command: " + name + " has " + commands +
         "; it is drawn whole";
}

bool RenderPictureFiles(const RenderOptions& options, std::string& error, std::vector<std::string>& warnings) {
  warnings.clear();
  if (!CheckNameLengths(options, error) || !CheckOutputsAreDistinct(options, error)) return false;
  CPicCommandList list;
  const bool bLoaded = options.nPicture >= 0 ? LoadGamePicture(options.picturePath, options.nPicture, list, error)
                                             : LoadPicture(options.picturePath, list, error);
  if (!bLoaded) return false;
  const ImageRequest request{options.visualPath, options.priorityPath, options.nLastCommand, options.nScale};
  if (!WritePictureImages(list, request, error)) return false;
  const std::string name = NamePicture(options.picturePath, options.nPicture);
  for (std::string warning : {DescribePictureEnding(name, list),
                              DescribeUptoPastTheEnd(name, list, options.nLastCommand)}) {
    if (!warning.empty()) warnings.push_back(std::move(warning));
  }
  return true;
}

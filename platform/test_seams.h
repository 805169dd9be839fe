#pragma once
// Seams that let tests answer the file chooser instead of showing it. Message
// boxes are recorded through AfxSetMessageBoxPresenter (message_box.h).

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/types.h"

struct FileDialogRequest {
  std::vector<std::pair<std::string, std::string>> filters;  // (name, pattern) in order
  DWORD flags;
};

// The answer is the chosen path, or nullopt for a cancelled chooser. An empty
// function restores the real chooser. Gives the answer it replaces.
using FileDialogAnswer = std::function<std::optional<std::string>(const FileDialogRequest&)>;
FileDialogAnswer AfxSetFileDialogAnswer(FileDialogAnswer answer);

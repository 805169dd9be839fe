#pragma once
// Seams that let tests answer the file chooser instead of showing it, reach the
// Qt widget of a window to drive it with QTest, and see how a dialog ended.
// Message boxes (and the help, which is shown as one) are recorded through
// AfxSetMessageBoxPresenter (message_box.h).

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/types.h"

class CDialog;
class CWnd;
class QWidget;

struct FileDialogRequest {
  std::vector<std::pair<std::string, std::string>> filters;  // (name, pattern) in order
  DWORD flags;
  std::string defaultExtension;  // a save chooser's; empty for none
  std::string initialFolder;     // where the chooser starts; empty for its own choice
  std::size_t nFilterIndex = 0;  // the entry selected at start
};

// What the user chose: the path, and the filter entry selected at the time.
struct FileDialogChoice {
  std::string path;
  std::size_t nFilterIndex = 0;
};

// The answer is the choice, or nullopt for a cancelled chooser; a save
// chooser's default extension is added to the path as to a path the user typed.
// An empty function restores the real chooser. Gives the answer it replaces.
using FileDialogAnswer = std::function<std::optional<FileDialogChoice>(const FileDialogRequest&)>;
FileDialogAnswer AfxSetFileDialogAnswer(FileDialogAnswer answer);

// The widget a window object is attached to, or nullptr.
QWidget* AfxGetWidget(const CWnd* pWnd);

// The value passed to EndDialog, while the dialog's window exists; nullopt
// while it runs or when it has no window.
std::optional<int> AfxGetDialogResult(const CDialog& dialog);

// Installs the real message box (a Qt box over the active window) as the
// presenter of AfxMessageBox; the layer's main does this at start.
void AfxInstallWindowMessageBox();

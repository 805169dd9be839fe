#include "platform/windows/file_dialog.h"

#include <QApplication>
#include <QFileInfo>
#include <QPointer>
#include <QStringList>
#include <utility>

#include "platform/core/default_extension.h"
#include "platform/core/file_filter.h"
#include "platform/windows/file_chooser_widget.h"
#include "platform/windows/keyboard_window.h"
#include "platform/windows/test_seams.h"
#include "platform/windows/win_app.h"
#include "platform/windows/wnd.h"
#include "platform/windows/wnd_peer.h"

namespace {

FileDialogAnswer& InstalledAnswer() {
  static FileDialogAnswer answer;
  return answer;
}

// Qt reads an entry's patterns from the last parenthesised group of its name,
// so the expanded patterns go there; the entry's own name stays as shown.
QString QtNameFilter(const std::pair<std::string, std::string>& entry) {
  QStringList patterns;
  for (const std::string& pattern : ExpandFilePatterns(entry.second)) patterns << QString::fromStdString(pattern);
  return QString::fromStdString(entry.first) + " (" + patterns.join(' ') + ")";
}

QWidget* ParentWidget(const CWnd* pParentWnd) {
  const CWnd* parent = pParentWnd;
  if (parent == nullptr && AfxGetApp() != nullptr) parent = AfxGetApp()->m_pMainWnd;
  CWndPeer* peer = CWndPeer::Of(parent);
  if (peer != nullptr) return peer->m_pWidget->window();
  return KeyboardWindow();
}

std::optional<FileDialogChoice> ShowChooser(bool bOpen, const FileDialogRequest& request, const CString& initialName,
                                            QWidget* parent) {
  CFileChooserWidget chooser(parent, bOpen ? "Open" : "Save As");
  chooser.setAcceptMode(bOpen ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
  const bool bMustExist = (request.flags & OFN_FILEMUSTEXIST) != 0;
  chooser.setFileMode(bMustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
  if (bOpen && bMustExist) chooser.FindNamesIgnoringCase();
  chooser.setFilter(chooser.filter() & ~QDir::CaseSensitive);
  QStringList nameFilters;
  for (const auto& entry : request.filters) nameFilters << QtNameFilter(entry);
  if (!nameFilters.isEmpty()) {
    chooser.setNameFilters(nameFilters);
    const bool bKnownIndex = request.nFilterIndex < static_cast<std::size_t>(nameFilters.size());
    chooser.selectNameFilter(nameFilters.at(bKnownIndex ? static_cast<qsizetype>(request.nFilterIndex) : 0));
  }
  if (!request.initialFolder.empty()) chooser.setDirectory(QString::fromStdString(request.initialFolder));
  if (!initialName.empty()) chooser.selectFile(QString::fromStdString(initialName));
  // Qt adds it before it asks whether to replace an existing file of that name.
  if (!request.defaultExtension.empty()) chooser.setDefaultSuffix(QString::fromStdString(request.defaultExtension));
  const QPointer<QWidget> owner = parent;
  const bool bAccepted = chooser.exec() == QDialog::Accepted && !chooser.selectedFiles().isEmpty();
  // The owner takes the keyboard back, also where no window manager hands it back.
  if (owner != nullptr && owner->isVisible()) ActivateWindow(owner);
  if (!bAccepted) return std::nullopt;
  const int nChosenFilter = chooser.SelectedFilterIndex();
  return FileDialogChoice{chooser.selectedFiles().first().toStdString(),
                          nChosenFilter < 0 ? request.nFilterIndex : static_cast<std::size_t>(nChosenFilter)};
}

}  // namespace

FileDialogAnswer AfxSetFileDialogAnswer(FileDialogAnswer answer) {
  return std::exchange(InstalledAnswer(), std::move(answer));
}

CFileDialog::CFileDialog(BOOL bOpenFileDialog, const char* lpszDefExt, const char* lpszFileName, DWORD dwFlags,
                         const char* lpszFilter, CWnd* pParentWnd)
    : m_bOpenFileDialog(bOpenFileDialog),
      m_strDefExt(bOpenFileDialog || lpszDefExt == nullptr ? "" : lpszDefExt),
      m_dwFlags(dwFlags),
      m_strFilter(lpszFilter == nullptr ? "" : lpszFilter),
      m_strInitialName(lpszFileName == nullptr ? "" : lpszFileName),
      m_pParentWnd(pParentWnd) {}

CFileDialog::~CFileDialog() = default;

INT_PTR CFileDialog::DoModal() {
  const FileDialogRequest request{ParseFileFilter(m_strFilter), m_dwFlags, m_strDefExt, m_strInitialFolder,
                                  m_nFilterIndex};
  const FileDialogAnswer answer = InstalledAnswer();
  const std::optional<FileDialogChoice> chosen =
      answer ? answer(request)
             : ShowChooser(m_bOpenFileDialog != FALSE, request, m_strInitialName, ParentWidget(m_pParentWnd));
  if (!chosen.has_value()) return IDCANCEL;
  m_nFilterIndex = chosen->nFilterIndex;
  const std::string path = WithDefaultExtension(chosen->path, m_strDefExt);
  m_strPathName = QFileInfo(QString::fromStdString(path)).absoluteFilePath().toStdString();
  return IDOK;
}

CString CFileDialog::GetPathName() const { return m_strPathName; }

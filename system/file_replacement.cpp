#include "system/file_replacement.h"

#include <algorithm>
#include <memory>
#include <new>
#include <utility>
#include <vector>

#include "system/byte_file.h"
#include "system/exceptions.h"
#include "system/line_text.h"

namespace {

// CFile::Write takes a 32-bit count.
constexpr std::size_t WRITE_PIECE = std::size_t{1} << 30;

bool Fail(std::string* pError, std::string reason) {
  if (pError) *pError = std::move(reason);
  return false;
}

void WriteAll(CFile& file, std::span<const std::uint8_t> bytes) {
  while (!bytes.empty()) {
    const std::size_t nPiece = std::min(bytes.size(), WRITE_PIECE);
    file.Write(bytes.data(), static_cast<UINT>(nPiece));
    bytes = bytes.subspan(nPiece);
  }
}

// The exception's text without its closing full stop, and which files were
// already replaced when it arose.
std::string DescribeFailure(const CException& error, std::span<const FileContents> files,
                            std::size_t nCommitted) {
  std::string reason = error.GetErrorMessage();
  if (!reason.empty() && reason.back() == '.') reason.pop_back();
  for (std::size_t i = 0; i < nCommitted; ++i) {
    reason += (i == 0 ? "; already replaced: " : ", ") + EscapeControlCharacters(files[i].path);
  }
  return reason;
}

}  // namespace

bool ReplaceFiles(std::span<const FileContents> files, std::string* pError) {
  // Destroying a CFile that was not closed removes its new file.
  std::vector<std::unique_ptr<CFile>> opened;
  std::size_t nCommitted = 0;
  try {
    for (const FileContents& file : files) {
      opened.push_back(std::make_unique<CFile>());
      CFileException refusal;
      if (!opened.back()->Open(file.path.c_str(), CFile::modeCreate | CFile::modeWrite, &refusal)) {
        return Fail(pError, "cannot write " + EscapeControlCharacters(file.path) + ": " + refusal.GetReason());
      }
    }
    for (std::size_t i = 0; i < files.size(); ++i) WriteAll(*opened[i], files[i].bytes);
    for (; nCommitted < files.size(); ++nCommitted) opened[nCommitted]->Close();
  } catch (const CException& error) {
    return Fail(pError, DescribeFailure(error, files, nCommitted));
  } catch (const std::bad_alloc&) {
    return Fail(pError, DescribeFailure(CMemoryException(), files, nCommitted));
  }
  return true;
}

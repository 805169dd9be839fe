#include "platform/core/file_replacement.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <memory>
#include <new>
#include <utility>
#include <vector>

#include "platform/core/byte_file.h"
#include "platform/core/exceptions.h"

namespace {

// CFile::Write takes a 32-bit count.
constexpr std::size_t WRITE_PIECE = std::size_t{1} << 30;

std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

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
    reason += (i == 0 ? "; already replaced: " : ", ") + files[i].path;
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
      if (!opened.back()->Open(file.path.c_str(), CFile::modeCreate | CFile::modeWrite)) {
        return Fail(pError, "cannot write " + file.path + ": " + DescribeUnwritableFile(file.path));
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

std::string DescribeUnwritableFile(const std::string& path) {
  const std::string folder = FolderOf(path);
  struct stat status {};
  if (stat(path.c_str(), &status) == 0) {
    if (S_ISDIR(status.st_mode)) return "it is a folder";
    if (!S_ISREG(status.st_mode)) return "it is not a regular file";
    // Root may write to any file, but CFile leaves one without write bits as it is.
    if ((status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || access(path.c_str(), W_OK) != 0) {
      return "the file is read-only";
    }
  } else if (errno == ENOENT || errno == ENOTDIR) {
    if (stat(folder.c_str(), &status) != 0) return "the folder " + folder + " does not exist";
    if (!S_ISDIR(status.st_mode)) return folder + " is not a folder";
  }
  if (access(folder.c_str(), W_OK | X_OK) != 0) return "the folder " + folder + " is not writable";
  return "it cannot be opened for writing";
}

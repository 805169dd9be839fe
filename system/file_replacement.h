#pragma once
// Replaces one or more files, each with bytes that are complete in memory,
// through CFile: a new file beside each target, synced and renamed over it.
// Reports failure as false with a one-line reason instead of raising: for a
// target that cannot be written, "cannot write PATH: " and why.

#include <cstdint>
#include <span>
#include <string>

struct FileContents {
  std::string path;
  std::span<const std::uint8_t> bytes;
};

// Every new file is created before any is written, and every one is written
// before the first takes the place of its target, so a target that cannot be
// written leaves every file as it was and no new file behind. Only a failure
// while a later file takes its place (a full disk at its last flush, a failed
// rename) leaves the files before it replaced; the reason then names them.
bool ReplaceFiles(std::span<const FileContents> files, std::string* pError = nullptr);

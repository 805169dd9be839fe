#pragma once
// The version resource. CMake reads the package version from the
// FileVersion text below, so keep its "1, 0, 0, 1" form.

#include "platform/core/types.h"

// Values of the file type and target system fields.
constexpr DWORD VFT_APP = 0x00000001;
constexpr DWORD VOS__WINDOWS32 = 0x00000004;

struct VersionResource {
  WORD fileVersion[4];
  WORD productVersion[4];
  DWORD fileType;
  DWORD fileOs;
  const char* stringBlock;  // language and code page, as hex digits
  const char* comments;
  const char* companyName;
  const char* fileDescription;
  const char* fileVersionText;
  const char* internalName;
  const char* legalTrademarks;
  const char* originalFilename;
  const char* privateBuild;
  const char* productName;
  const char* productVersionText;
  const char* specialBuild;
};

inline constexpr VersionResource QUORVEL_VERSION = {
    .fileVersion = {1, 0, 0, 1},
    .productVersion = {1, 0, 0, 1},
    .fileType = VFT_APP,
    .fileOs = VOS__WINDOWS32,
    .stringBlock = "040904b0",
    .comments = "",
    .companyName = "",
    .fileDescription = "Quorvel MFC Application",
    .fileVersionText = "1, 0, 0, 1",
    .internalName = "Quorvel",
    .legalTrademarks = "",
    .originalFilename = "Quorvel.EXE",
    .privateBuild = "",
    .productName = "Quorvel Application",
    .productVersionText = "1, 0, 0, 1",
    .specialBuild = "",
};

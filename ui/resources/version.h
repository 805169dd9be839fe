#pragma once
// The version resource, with the project's version from CMake.

#include "platform/core/types.h"

#if !defined(QUORVEL_VERSION_NUMBERS) || !defined(QUORVEL_VERSION_COMMAS)
#error "QUORVEL_VERSION_NUMBERS and QUORVEL_VERSION_COMMAS must give the project's version"
#endif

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
    .fileVersion = {QUORVEL_VERSION_NUMBERS},
    .productVersion = {QUORVEL_VERSION_NUMBERS},
    .fileType = VFT_APP,
    .fileOs = VOS__WINDOWS32,
    .stringBlock = "040904b0",
    .comments = "",
    .companyName = "",
    .fileDescription = "Quorvel MFC Application",
    .fileVersionText = QUORVEL_VERSION_COMMAS,
    .internalName = "Quorvel",
    .legalTrademarks = "",
    .originalFilename = "Quorvel.EXE",
    .privateBuild = "",
    .productName = "Quorvel Application",
    .productVersionText = QUORVEL_VERSION_COMMAS,
    .specialBuild = "",
};

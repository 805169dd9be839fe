#pragma once
// What a save of the list into a picture file found and did.

#include <chrono>

#include "model/content_fingerprint.h"
#include "system/file_exception.h"

enum class PictureFileSaveStatus {
  saved,
  // The file cannot be opened for writing; nothing was written.
  cannotOpen,
  // The file no longer holds the bytes the save was told it replaces: another
  // program changed it. Nothing was written.
  changedUnderneath,
  // Another save held the file for longer than the save would wait; nothing was written.
  busy,
};

struct PictureFileSave {
  PictureFileSaveStatus status = PictureFileSaveStatus::cannotOpen;
  // For cannotOpen and busy, why, naming the file.
  CFileException openFailure;
  // For saved, the fingerprint of the bytes now in the file.
  ContentFingerprint written;
};

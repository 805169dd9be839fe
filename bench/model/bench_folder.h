#pragma once
// The benchmarks' scratch files live in one private folder for the whole run.

#include "tests/support/picture_makers.h"
#include "tests/support/temp_folder.h"

inline const CTempFolder& GetBenchFolder() {
  static const CTempFolder s_folder;
  return s_folder;
}

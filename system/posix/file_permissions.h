#pragma once
// Whether a file may be written, beyond what open() checks.

#include <sys/stat.h>
#include <unistd.h>

// Root passes every permission check of open(), but a file with no write bit
// at all is meant to stay as it is, by being written in place or replaced.
inline bool IsMarkedWritable(const struct stat& status) {
  return geteuid() != 0 || (status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0;
}

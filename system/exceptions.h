#pragma once
// The errors raised by the file and memory layers.

#include "system/exception.h"
#include "system/file_exception.h"
#include "system/memory_exception.h"

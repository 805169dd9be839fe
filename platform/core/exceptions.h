#pragma once
// The errors raised by the file and memory layers.

#include "platform/core/exception.h"
#include "platform/core/file_exception.h"
#include "platform/core/memory_exception.h"

#pragma once
// All of Quorvel's resources in the one table that the application hands to
// the window layer at start-up.

#include "platform/core/resources.h"

extern const ApplicationResources QUORVEL_RESOURCES;

#pragma once
// Loading the pictures of the board and its effects from the resource
// folder: mid-handled, and a diagnostic line instead of a crash when one is
// missing (the game then draws nothing in its place).

#include <string>

#include "platform/Platform.h"

// path is relative to gameDir.
platform::ImagePtr LoadBoardPicture(const std::string& path, int flags);

#pragma once

#include <memory>

#include "platform/files.h"

namespace mac {

// The file manager: POSIX calls, with Foundation where the system knows better (the home
// folder, a temporary folder for atomic writes that the system cleans up, a file's modification
// date).
std::unique_ptr<platform::FileSystem> makeFileSystem();

}  // namespace mac

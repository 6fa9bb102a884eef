#pragma once

#include <string>

#include "platform/files.h"

namespace platform {

// The user's Trash, where files go that the user may still want back. Main thread only.
class Trash {
public:
    virtual ~Trash() = default;

    // Moves the file or folder, whole, into the Trash. A failure carries the reason.
    virtual FileResult moveToTrash(const std::string& path) = 0;
};

}  // namespace platform

#pragma once

#include <memory>

#include "platform/trash.h"

namespace mac {

// The user's Trash through NSFileManager.
std::unique_ptr<platform::Trash> makeTrash();

}  // namespace mac

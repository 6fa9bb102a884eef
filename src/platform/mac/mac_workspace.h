// The macOS host's workspace: AppKit's running applications.
#pragma once

#include <memory>

#include "platform/workspace.h"

namespace mac {

std::unique_ptr<platform::Workspace> makeWorkspace();

}  // namespace mac

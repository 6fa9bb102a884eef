#pragma once

#include <memory>

#include "platform/process_info.h"

namespace mac {

// This process (NSProcessInfo) and its main bundle (NSBundle).
std::unique_ptr<platform::ProcessInfo> makeProcessInfo();

}  // namespace mac

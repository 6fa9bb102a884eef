#pragma once

#include <memory>

#include "platform/security.h"

namespace mac {

// The Security framework's functions that are not part of its public interface, looked up at
// run time: a system without them goes on without them.
std::unique_ptr<platform::Security> makeSecurity();

}  // namespace mac

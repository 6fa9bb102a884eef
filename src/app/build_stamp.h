#pragma once

#include <string>

#include "platform/host.h"

namespace app {

// Tells one build of the executable from another: its modification time in seconds since
// 1970, as the shortest decimal text that reads back as the same number; "unknown" when the
// executable or its date cannot be found.
std::string buildStamp(platform::Host& host);

// The shortest plain decimal text (no exponent) that reads back as exactly `seconds`.
std::string shortestDecimal(double seconds);

}  // namespace app

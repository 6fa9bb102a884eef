#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "model/space.h"
#include "platform/host.h"

namespace model {

// Every managed display with its spaces, keyed, numbered and titled, built afresh from the
// window server's current answer and the running applications. An answer of the wrong shape
// gives an empty list.
std::vector<DisplayInfo> readDisplays(platform::Host& host);

// The desktop whose global number is `number`, from a fresh reading; full-screen spaces are
// never found this way.
std::optional<Space> desktopNumbered(platform::Host& host, std::int64_t number);

}  // namespace model

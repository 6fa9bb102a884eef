#pragma once

#include <optional>
#include <string>

#include "platform/host.h"

namespace legacy {

// A text as the report may show it: absent or empty is "-", one of Mission Control's own
// fixed labels is quoted, anything else (a window title, a user's name) only by its length.
std::string safe(const std::optional<std::string>& text);

// A snapshot of the tree around Mission Control for the diagnostic log: roles, identifiers,
// frames and child counts, seven levels and 260 lines at most, and nothing from inside
// "mc.windows". Lines joined by line feeds, none at the end. Runs on the background queue;
// `forced` chooses the process as for `dockElement`.
std::string legacyDump(platform::Host& host, bool forced);

}  // namespace legacy

#pragma once

#include <string_view>

namespace x11 {

// Whether xcb reaches the display `name` ([protocol/][host]:number[.screen], as DISPLAY holds
// it) through a local socket, with no host name to look up: no host, or "unix" as the host or
// the protocol. Any other name, one xcb could not read among them, counts as not local.
bool isLocalDisplay(std::string_view name);

}  // namespace x11

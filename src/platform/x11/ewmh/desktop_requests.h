#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/x11/ewmh/desktop_names.h"

namespace x11 {

class Connection;

// Writes the names the program gives into _NET_DESKTOP_NAMES, keeping every other entry, and
// only when that changes the list's bytes: each write makes every pager read the list again,
// and some window managers answer a write by writing the list themselves. The server is
// grabbed from the read to the write, so a pager's write cannot fall between them and be lost.
// True when it wrote.
bool writeDesktopNames(Connection& connection, const GivenNames& given);

// The same for any change of the list: `change` gets the entries as they are and gives the
// entries to hold. The server stays grabbed while it runs, so whatever it keeps beside the list
// (in a file, say) changes in step with the list for every client that grabs the server too.
bool rewriteDesktopNames(
    Connection& connection,
    const std::function<std::vector<std::string>(std::vector<std::string> present)>& change);

// Asks the window manager to show another desktop, or to keep another number of desktops. It
// may refuse, or drop a request made just as it started: whoever needs the change waits for
// the property to show it and asks again.
void requestCurrentDesktop(Connection& connection, std::uint32_t index);
void requestDesktopCount(Connection& connection, std::uint32_t count);

}  // namespace x11

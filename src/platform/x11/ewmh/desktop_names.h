#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace x11 {

// The names the program gives, by desktop index; the desktops it does not name are absent.
using GivenNames = std::map<std::uint32_t, std::string>;

// The names a _NET_DESKTOP_NAMES value holds: NUL-separated UTF-8, one per desktop from the
// first. Window managers differ on the last NUL (some leave it out), so the bytes are split by
// their length and a missing final NUL loses nothing.
std::vector<std::string> splitDesktopNames(std::string_view bytes);

// The bytes of a _NET_DESKTOP_NAMES value: every name followed by a NUL. A name that holds a
// NUL is cut there: written whole it would read as two desktops and shift every name after it.
std::string joinDesktopNames(const std::vector<std::string>& names);

// The list written back when the program names some desktops: the window manager's entries stay
// where the program gives none, including the ones past the current desktop count that it keeps
// for when the count grows; an index past the end pads the list with empty names.
std::vector<std::string> mergeDesktopNames(std::vector<std::string> present,
                                           const GivenNames& given);

}  // namespace x11

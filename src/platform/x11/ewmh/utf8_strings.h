#pragma once

#include <xcb/xcb_ewmh.h>

#include <cstdint>
#include <optional>
#include <string>

namespace x11 {

// One of xcb-ewmh's readers of a UTF-8 list property (desktop names, a window's name).
using Utf8StringsReader = std::uint8_t (*)(xcb_ewmh_connection_t*, xcb_get_property_cookie_t,
                                           xcb_ewmh_get_utf8_strings_reply_t*,
                                           xcb_generic_error_t**);

// The property's bytes, NULs included; absent when it is missing or not UTF-8 text. The reply
// is wiped here, only when one came: a failed read has freed it already. An error goes to the
// event queue when the request was unchecked, and is dropped when it was checked.
inline std::optional<std::string> readUtf8Strings(xcb_ewmh_connection_t* ewmh,
                                                  xcb_get_property_cookie_t cookie,
                                                  Utf8StringsReader reader) {
    xcb_ewmh_get_utf8_strings_reply_t strings;
    if (!reader(ewmh, cookie, &strings, nullptr)) return std::nullopt;
    std::string bytes(strings.strings, strings.strings_len);
    xcb_ewmh_get_utf8_strings_reply_wipe(&strings);
    return bytes;
}

}  // namespace x11

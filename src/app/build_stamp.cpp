#include "app/build_stamp.h"

#include <charconv>

namespace app {

std::string shortestDecimal(double seconds) {
    // Enough for any double in fixed notation: 309 integer digits, a sign, a point and 17 more.
    char text[400];
    auto [end, error] = std::to_chars(text, text + sizeof text, seconds, std::chars_format::fixed);
    if (error != std::errc{}) return "unknown";
    return std::string(text, end);
}

std::string buildStamp(platform::Host& host) {
    auto executable = host.processInfo().executablePath();
    if (!executable) return "unknown";
    auto modified = host.files().modificationTime(*executable);
    if (!modified) return "unknown";
    return shortestDecimal(*modified);
}

}  // namespace app

/*
 * Turns the bytes of a desktop name list into one string per desktop and back, and lays given
 * names over a list by index.
 */
#include "platform/x11/ewmh/desktop_names.h"

namespace x11 {

std::vector<std::string> splitDesktopNames(std::string_view bytes) {
    std::vector<std::string> names;
    while (!bytes.empty()) {
        auto end = bytes.find('\0');
        names.emplace_back(bytes.substr(0, end));
        // With no NUL left, end is npos and end + 1 wraps to 0: nothing would be removed and the
        // loop would not end.
        bytes.remove_prefix(end == std::string_view::npos ? bytes.size() : end + 1);
    }
    return names;
}

std::string joinDesktopNames(const std::vector<std::string>& names) {
    std::string bytes;
    for (const auto& name : names) {
        bytes += std::string_view(name).substr(0, name.find('\0'));
        bytes += '\0';
    }
    return bytes;
}

std::vector<std::string> mergeDesktopNames(std::vector<std::string> present,
                                           const GivenNames& given) {
    if (!given.empty() && given.rbegin()->first >= present.size())
        present.resize(std::size_t{given.rbegin()->first} + 1);
    for (const auto& [index, name] : given) present[index] = name;
    return present;
}

}  // namespace x11

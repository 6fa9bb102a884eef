#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <variant>
#include <vector>

namespace x11 {

// A dbusmenu item property's value: `b`, `i`, `s`, `aas` (a shortcut) or `ay` (PNG bytes).
using MenuPropertyValue =
    std::variant<bool, std::int32_t, std::string, std::vector<std::vector<std::string>>,
                 std::vector<std::uint8_t>>;

// An item's properties by name. Only those that differ from the protocol's defaults are sent,
// so an absent property means its default to every panel.
using MenuProperties = std::map<std::string, MenuPropertyValue>;

}  // namespace x11

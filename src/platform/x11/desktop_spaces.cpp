#include "platform/x11/desktop_spaces.h"

#include <algorithm>

namespace x11 {

namespace {

using platform::Value;

Value desktopSpace(std::uint32_t index) {
    return Value(Value::Dictionary{{"type", Value(std::int64_t{0})},
                                   {"uuid", Value(desktopKey(index))},
                                   {"ManagedSpaceID", Value(std::int64_t{index} + 1)}});
}

}  // namespace

std::string desktopKey(std::uint32_t index) {
    return "desktop:" + std::to_string(std::uint64_t{index} + 1);
}

std::optional<platform::Value> managedDisplaySpaces(const DesktopState& state) {
    if (!state.ready() || *state.count == 0) return std::nullopt;
    Value::Array spaces;
    for (std::uint32_t index = 0; index < *state.count; ++index)
        spaces.push_back(desktopSpace(index));
    // A window manager may say a current desktop past the count for a moment while it shrinks.
    auto current = std::min(*state.current, *state.count - 1);
    Value::Dictionary display{{"Display Identifier", Value("Main")},
                              {"Spaces", Value(std::move(spaces))},
                              {"Current Space", desktopSpace(current)}};
    return Value(Value::Array{Value(std::move(display))});
}

}  // namespace x11

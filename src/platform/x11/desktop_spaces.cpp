#include "platform/x11/desktop_spaces.h"

#include <algorithm>

namespace x11 {

namespace {

using platform::Value;

Value::Dictionary desktopSpace(std::uint32_t index) {
    return Value::Dictionary{{"type", Value(std::int64_t{0})},
                             {"uuid", Value(desktopKey(index))},
                             {"ManagedSpaceID", Value(std::int64_t{index} + 1)}};
}

// The window manager's own name for the desktop: the list's entry, unless that entry is the name
// the program wrote there, which stands for what the list held before.
std::string windowManagerName(const DesktopState& state, const NamesBefore& shared,
                              std::uint32_t index) {
    std::string listed = index < state.names.size() ? state.names[index] : std::string();
    auto written = shared.find(index);
    if (written != shared.end() && written->second.written == listed)
        return written->second.before.value_or("");
    return listed;
}

Value namedDesktopSpace(const DesktopState& state, const NamesBefore& shared, std::uint32_t index) {
    auto space = desktopSpace(index);
    auto name = windowManagerName(state, shared, index);
    if (!name.empty()) space["windowManagerName"] = Value(std::move(name));
    return Value(std::move(space));
}

}  // namespace

std::string desktopKey(std::uint32_t index) {
    return "desktop:" + std::to_string(std::uint64_t{index} + 1);
}

std::optional<platform::Value> managedDisplaySpaces(const DesktopState& state,
                                                    const NamesBefore& shared) {
    if (!state.ready() || *state.count == 0) return std::nullopt;
    Value::Array spaces;
    for (std::uint32_t index = 0; index < *state.count; ++index)
        spaces.push_back(namedDesktopSpace(state, shared, index));
    // A window manager may say a current desktop past the count for a moment while it shrinks.
    auto current = std::min(*state.current, *state.count - 1);
    Value::Dictionary display{{"Display Identifier", Value("Main")},
                              {"Spaces", Value(std::move(spaces))},
                              {"Current Space", Value(desktopSpace(current))}};
    return Value(Value::Array{Value(std::move(display))});
}

}  // namespace x11

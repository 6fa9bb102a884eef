#pragma once

#include <cstdint>
#include <mutex>
#include <optional>

#include "platform/ui.h"
#include "platform/window_server.h"

namespace labels {

// A window-server space of our own above Mission Control: a window moved into it stays on top
// on every desktop without joining all spaces. Made on first use and never destroyed.
class PrivateSpace {
public:
    static constexpr std::int32_t level = 1;

    explicit PrivateSpace(platform::WindowServer& windowServer) : windowServer_(windowServer) {}

    // Moves the window into the private space; false when the space or its functions are
    // unavailable (the caller lets the window join all spaces instead).
    bool adopt(const platform::Window& window);

private:
    // Made once, on first use, from whatever thread asks first.
    std::optional<platform::SpaceID> space();

    platform::WindowServer& windowServer_;
    std::once_flag made_;
    // Null when the private framework is missing; looked up together with the space.
    const platform::PrivateSpaceFunctions* functions_ = nullptr;
    std::optional<platform::SpaceID> space_;
};

}  // namespace labels

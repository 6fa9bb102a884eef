#pragma once

#include <cstdint>
#include <functional>

#include "platform/window_server.h"
#include "platform/x11/live_desktops.h"
#include "platform/x11/names/names_before_sharing.h"

namespace x11 {

// The desktops as managed display spaces (desktop_spaces.h) and the monitors as displays: each
// monitor's display id is its place in the list, the main monitor 1, and its UUID one made from
// its RandR name (the same name, the same UUID). The window lists are empty: without an
// overview nothing labels windows, and the program never reads them here. Main thread only.
// A monitor's display UUID: made from its name, so it stays while the monitor does.
std::string monitorUUID(const std::string& name);

class X11WindowServer : public platform::WindowServer {
public:
    // `sharedNames`: what the window manager's list held where the program shares its names.
    X11WindowServer(LiveDesktops& desktops, std::int32_t connection,
                    std::function<NamesBefore()> sharedNames)
        : desktops_(desktops), connection_(connection), sharedNames_(std::move(sharedNames)) {}

    platform::ConnectionID mainConnectionID() override { return connection_; }
    std::optional<platform::Value> copyManagedDisplaySpaces(platform::ConnectionID) override;
    std::optional<platform::Value> copyOnScreenWindowInfo() override {
        return platform::Value(platform::Value::Array{});
    }
    std::optional<std::vector<std::int64_t>> onScreenWindowNumbers() override {
        return std::vector<std::int64_t>{};
    }

    platform::DisplayID mainDisplayID() override { return 1; }
    // Origin at the main monitor's top-left corner, y down.
    platform::Rect displayBounds(platform::DisplayID display) override;
    bool displayIsAsleep(platform::DisplayID) override { return false; }
    std::optional<std::string> displayUUID(platform::DisplayID display) override;
    // Above every window; this host makes no window that asks for it.
    std::int32_t shieldingWindowLevel() override { return 2147483630; }
    const platform::PrivateSpaceFunctions* privateSpaceFunctions() override { return nullptr; }

private:
    std::optional<Monitor> monitor(platform::DisplayID display);

    LiveDesktops& desktops_;
    std::int32_t connection_;
    std::function<NamesBefore()> sharedNames_;
};

}  // namespace x11

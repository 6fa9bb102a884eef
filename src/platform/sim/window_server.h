#pragma once

#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "platform/sim/world_source.h"
#include "platform/window_server.h"

namespace sim {

// One of the program's own windows as the window server lists it.
struct OwnWindow {
    std::int64_t number = 0;
    std::int32_t level = 0;
    platform::Rect frame;  // screen coordinates: bottom-left origin, y up
    double alpha = 1;
    bool visible = false;
};

// The window server of the world: its raw answers, its displays, plus the program's own
// windows and the private spaces the program made.
class SimWindowServer : public platform::WindowServer {
public:
    // `ownerName` and `pid` label the program's own windows in the window list.
    SimWindowServer(WorldSource& world, std::function<std::string()> ownerName, std::int32_t pid);

    // The program's windows, front to back, as the interface code keeps them; visible ones
    // join the list.
    void setOwnWindows(std::vector<OwnWindow> windows);
    // The window was moved into a space made through the private space functions.
    bool isInPrivateSpace(std::int64_t windowNumber) const;
    // Called (outside the lock) whenever windows were moved into such a space; empty: nobody.
    void observeSpaceMoves(std::function<void()> observer);

    platform::ConnectionID mainConnectionID() override;
    std::optional<platform::Value> copyManagedDisplaySpaces(
        platform::ConnectionID connection) override;
    std::optional<platform::Value> copyOnScreenWindowInfo() override;
    std::optional<std::vector<std::int64_t>> onScreenWindowNumbers() override;
    platform::DisplayID mainDisplayID() override;
    platform::Rect displayBounds(platform::DisplayID display) override;
    bool displayIsAsleep(platform::DisplayID display) override;
    std::optional<std::string> displayUUID(platform::DisplayID display) override;
    std::int32_t shieldingWindowLevel() override;
    const platform::PrivateSpaceFunctions* privateSpaceFunctions() override;

private:
    platform::SpaceID createSpace();
    void moveWindowsToSpace(platform::SpaceID space, const platform::Value::Array& windows);

    WorldSource& world_;
    std::function<std::string()> ownerName_;
    std::int32_t pid_;
    platform::PrivateSpaceFunctions privateFunctions_;

    mutable std::mutex mutex_;
    std::vector<OwnWindow> ownWindows_;
    std::set<platform::SpaceID> spaces_;
    platform::SpaceID lastSpace_ = 0;
    std::map<std::int64_t, platform::SpaceID> windowSpaces_;
    std::function<void()> spaceMoveObserver_;
};

// The level CGShieldingWindowLevel answers on macOS (INT32_MAX - 19).
inline constexpr std::int32_t simShieldingWindowLevel = 2147483628;
// The connection id every simulated process gets.
inline constexpr platform::ConnectionID simMainConnectionID = 0x5a03;

}  // namespace sim

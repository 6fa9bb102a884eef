#pragma once

#include <optional>
#include <string>

namespace platform {

// What the platform says of the main application's login item.
enum class LoginItemStatus {
    notRegistered,
    enabled,
    // Registered, but the user has yet to allow it (or took the permission back).
    requiresApproval,
    // The system cannot find the application's login item.
    notFound,
};

// The main application's login item. Main thread only.
class LoginItem {
public:
    static constexpr LoginItemStatus notRegistered = LoginItemStatus::notRegistered;
    static constexpr LoginItemStatus enabled = LoginItemStatus::enabled;

    virtual ~LoginItem() = default;
    virtual LoginItemStatus status() = 0;
    // Each gives the system's description of the failure, or nothing on success.
    virtual std::optional<std::string> registerItem() = 0;
    virtual std::optional<std::string> unregisterItem() = 0;
};

}  // namespace platform

#pragma once

#include <optional>
#include <string>

namespace platform {

// The main application's login item. Status values are the platform's: 1 is enabled.
class LoginItem {
public:
    static constexpr int notRegistered = 0;
    static constexpr int enabled = 1;

    virtual ~LoginItem() = default;
    virtual int status() = 0;
    // Each gives the system's description of the failure, or nothing on success.
    virtual std::optional<std::string> registerItem() = 0;
    virtual std::optional<std::string> unregisterItem() = 0;
};

}  // namespace platform

#pragma once

#include <functional>
#include <string>

namespace platform {

// One notification centre. Observers are called on the main thread and live as long as the
// centre: the program registers them once, for the life of the process.
class NotificationCenter {
public:
    using Handler = std::function<void()>;

    virtual ~NotificationCenter() = default;
    virtual void addObserver(const std::string& name, Handler handler) = 0;
    virtual void post(const std::string& name) = 0;
};

namespace notification {
inline constexpr char activeSpaceDidChange[] = "NSWorkspaceActiveSpaceDidChangeNotification";
inline constexpr char screensDidSleep[] = "NSWorkspaceScreensDidSleepNotification";
inline constexpr char screensDidWake[] = "NSWorkspaceScreensDidWakeNotification";
inline constexpr char screenParametersDidChange[] = "NSApplicationDidChangeScreenParametersNotification";
}  // namespace notification

}  // namespace platform

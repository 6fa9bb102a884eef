#pragma once

#include <functional>
#include <string>

namespace platform {

// One notification centre. Observers are called on the main thread and live as long as the
// centre: the program registers them once, for the life of the process. Main thread only.
class NotificationCenter {
public:
    using Handler = std::function<void()>;

    virtual ~NotificationCenter() = default;
    virtual void addObserver(const std::string& name, Handler handler) = 0;
    virtual void post(const std::string& name) = 0;
    // Runs `task` on the main thread once every observer added so far hears whatever is posted
    // from then on. A centre whose observers hear at once when added may run it right away.
    virtual void whenListening(Handler task) { task(); }
};

namespace notification {
inline constexpr char activeSpaceDidChange[] = "NSWorkspaceActiveSpaceDidChangeNotification";
inline constexpr char screensDidSleep[] = "NSWorkspaceScreensDidSleepNotification";
inline constexpr char screensDidWake[] = "NSWorkspaceScreensDidWakeNotification";
inline constexpr char screenParametersDidChange[] =
    "NSApplicationDidChangeScreenParametersNotification";
}  // namespace notification

}  // namespace platform

#pragma once

#include <functional>

namespace platform {

enum class ActivationPolicy { regular, accessory, prohibited };

// The shared application object of a menu-bar application.
class Application {
public:
    virtual ~Application() = default;

    // Makes the shared application object; from then on this process is one of the workspace's
    // running applications (when its bundle has an identifier).
    virtual void create() = 0;
    virtual void setActivationPolicy(ActivationPolicy policy) = 0;
    virtual void activateIgnoringOtherApps() = 0;
    // Runs the main event loop; `didFinishLaunching` runs once the loop has started. Returns
    // when the application terminates.
    virtual void run(std::function<void()> didFinishLaunching) = 0;
    virtual void terminate() = 0;
};

}  // namespace platform

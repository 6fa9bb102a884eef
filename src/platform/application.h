#pragma once

#include <functional>

namespace platform {

enum class ActivationPolicy { regular, accessory, prohibited };

// The shared application object of a menu-bar application. Main thread only.
class Application {
public:
    virtual ~Application() = default;

    // Makes the shared application object; from then on this process is one of the workspace's
    // running applications (when its bundle has an identifier).
    virtual void create() = 0;
    virtual void setActivationPolicy(ActivationPolicy policy) = 0;
    virtual void activateIgnoringOtherApps() = 0;
    // Runs the main event loop; `didFinishLaunching` runs once the loop has started. It does not
    // return when the application terminates (see terminate): nothing after it is for a run
    // that ends by terminating.
    virtual void run(std::function<void()> didFinishLaunching) = 0;
    // Ends the application. On the platform the process exits inside the call, so it may never
    // return: the caller does everything it needs first, and nothing after the call, nor any
    // destructor of what the caller or run()'s caller own, is relied on.
    virtual void terminate() = 0;
};

}  // namespace platform

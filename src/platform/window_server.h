#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/geometry.h"
#include "platform/value.h"

namespace platform {

using DisplayID = std::uint32_t;
using ConnectionID = std::int32_t;
using SpaceID = std::uint64_t;

// The private space functions, looked up by name at run time; any of them may be missing.
struct PrivateSpaceFunctions {
    std::function<SpaceID(ConnectionID, int, int)> spaceCreate;
    std::function<void(ConnectionID, SpaceID, std::int32_t)> spaceSetAbsoluteLevel;
    std::function<void(ConnectionID, const Value::Array&)> showSpaces;
    std::function<void(ConnectionID, SpaceID, const Value::Array&, int)>
        spaceAddWindowsAndRemoveFromSpaces;
};

// A desktop's entry in a space dictionary of copyManagedDisplaySpaces that macOS never gives: the
// name the user gave the desktop in the window manager, as text. A host whose window manager
// names desktops puts it there; the program shows it as the desktop's title ("Desktop N" when it
// is absent or empty) and never stores it.
inline constexpr char windowManagerNameKey[] = "windowManagerName";

// Window-server and display services. Raw answers come back as dynamic values, exactly as the
// window server gives them; their reading is the caller's. Main thread only.
class WindowServer {
public:
    virtual ~WindowServer() = default;

    virtual ConnectionID mainConnectionID() = 0;
    // CGSCopyManagedDisplaySpaces; absent when the call answers nothing.
    virtual std::optional<Value> copyManagedDisplaySpaces(ConnectionID connection) = 0;
    // CGWindowListCopyWindowInfo with on-screen-only and no reference window, front to back.
    virtual std::optional<Value> copyOnScreenWindowInfo() = 0;
    // The window numbers of all applications' on-screen windows, front to back.
    virtual std::optional<std::vector<std::int64_t>> onScreenWindowNumbers() = 0;

    virtual DisplayID mainDisplayID() = 0;
    // Global coordinates, origin at the primary display's top-left corner, y down.
    virtual Rect displayBounds(DisplayID display) = 0;
    virtual bool displayIsAsleep(DisplayID display) = 0;
    // The display's UUID in text form; absent when the display has none.
    virtual std::optional<std::string> displayUUID(DisplayID display) = 0;
    virtual std::int32_t shieldingWindowLevel() = 0;

    // Null when the private framework cannot be loaded.
    virtual const PrivateSpaceFunctions* privateSpaceFunctions() = 0;
};

}  // namespace platform

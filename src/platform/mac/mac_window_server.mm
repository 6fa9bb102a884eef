#include "platform/mac/mac_window_server.h"

#import <ApplicationServices/ApplicationServices.h>

#include "platform/mac/cf_values.h"
#include "platform/mac/skylight.h"

namespace mac {

namespace {

using platform::Value;

// The seam's answer for a window-server array: absent when the call answered nothing.
std::optional<Value> answerOf(const CFOwned<CFArrayRef>& answer) {
    if (!answer) return std::nullopt;
    return valueOf(answer.get());
}

// The space calls as the seam takes them; a call this system lacks stays empty. Absent when
// SkyLight itself could not be opened.
std::optional<platform::PrivateSpaceFunctions> privateSpaceFunctionsOf(
    const WindowServerCalls& calls) {
    if (!calls.skyLightOpened) return std::nullopt;
    platform::PrivateSpaceFunctions functions;
    // A null function pointer makes an empty std::function.
    functions.spaceCreate = calls.spaceCreate;
    functions.spaceSetAbsoluteLevel = calls.spaceSetAbsoluteLevel;
    if (auto show = calls.showSpaces)
        functions.showSpaces = [show](platform::ConnectionID connection,
                                      const Value::Array& spaces) {
            show(connection, cfArrayOf(spaces).get());
        };
    if (auto move = calls.spaceAddWindowsAndRemoveFromSpaces)
        functions.spaceAddWindowsAndRemoveFromSpaces =
            [move](platform::ConnectionID connection, platform::SpaceID space,
                   const Value::Array& windows,
                   int options) { move(connection, space, cfArrayOf(windows).get(), options); };
    return functions;
}

class MacWindowServer final : public platform::WindowServer {
public:
    platform::ConnectionID mainConnectionID() override {
        // Without the call there is no connection to name; 0 is none.
        auto call = windowServerCalls().mainConnectionID;
        return call ? call() : 0;
    }

    std::optional<Value> copyManagedDisplaySpaces(platform::ConnectionID connection) override {
        return answerOf(CFOwned<CFArrayRef>::adopt(mac::copyManagedDisplaySpaces(connection)));
    }

    std::optional<Value> copyOnScreenWindowInfo() override {
        return answerOf(CFOwned<CFArrayRef>::adopt(
            CGWindowListCopyWindowInfo(kCGWindowListOptionOnScreenOnly, kCGNullWindowID)));
    }

    std::optional<std::vector<std::int64_t>> onScreenWindowNumbers() override {
        auto list = CFOwned<CFArrayRef>::adopt(
            CGWindowListCreate(kCGWindowListOptionOnScreenOnly, kCGNullWindowID));
        if (!list) return std::nullopt;
        CFIndex count = CFArrayGetCount(list.get());
        std::vector<std::int64_t> numbers;
        numbers.reserve(static_cast<std::size_t>(count));
        // Each slot holds the window number itself, not a CFNumber.
        for (CFIndex i = 0; i < count; ++i)
            numbers.push_back(static_cast<CGWindowID>(
                reinterpret_cast<std::uintptr_t>(CFArrayGetValueAtIndex(list.get(), i))));
        return numbers;
    }

    platform::DisplayID mainDisplayID() override { return CGMainDisplayID(); }

    platform::Rect displayBounds(platform::DisplayID display) override {
        CGRect bounds = CGDisplayBounds(display);
        return {bounds.origin.x, bounds.origin.y, bounds.size.width, bounds.size.height};
    }

    bool displayIsAsleep(platform::DisplayID display) override {
        return CGDisplayIsAsleep(display) != 0;
    }

    std::optional<std::string> displayUUID(platform::DisplayID display) override {
        auto uuid = CFOwned<CFUUIDRef>::adopt(CGDisplayCreateUUIDFromDisplayID(display));
        if (!uuid) return std::nullopt;
        auto text = CFOwned<CFStringRef>::adopt(CFUUIDCreateString(nullptr, uuid.get()));
        return stringOf(text.get());
    }

    std::int32_t shieldingWindowLevel() override { return CGShieldingWindowLevel(); }

    const platform::PrivateSpaceFunctions* privateSpaceFunctions() override {
        static const std::optional<platform::PrivateSpaceFunctions> functions =
            privateSpaceFunctionsOf(windowServerCalls());
        return functions ? &*functions : nullptr;
    }
};

}  // namespace

std::unique_ptr<platform::WindowServer> makeWindowServer() {
    return std::make_unique<MacWindowServer>();
}

}  // namespace mac

#include "platform/mac/mac_screens.h"

#import <AppKit/AppKit.h>

#include "platform/mac/cf_values.h"

namespace mac {

namespace {

// Main thread only, as AppKit's screens are. The list is read afresh on every call: AppKit
// changes it as displays come and go.
class MacScreens final : public platform::Screens {
public:
    std::vector<platform::Screen> screens() override {
        std::vector<platform::Screen> result;
        for (NSScreen* screen in NSScreen.screens) {
            NSRect frame = screen.frame;
            // The display number is the one entry of the description the program reads; the
            // others (sizes and resolutions packed in NSValues) have no seam value.
            id number = screen.deviceDescription[@"NSScreenNumber"];
            platform::Value::Dictionary description{
                {"NSScreenNumber", valueOf((__bridge CFTypeRef)number)}};
            result.push_back({{frame.origin.x, frame.origin.y, frame.size.width, frame.size.height},
                              platform::Value(std::move(description))});
        }
        return result;
    }

    platform::Point mouseLocation() override {
        NSPoint location = NSEvent.mouseLocation;
        return {location.x, location.y};
    }
};

}  // namespace

std::unique_ptr<platform::Screens> makeScreens() {
    return std::make_unique<MacScreens>();
}

}  // namespace mac

#include "platform/mac/mac_accessibility.h"

#import <ApplicationServices/ApplicationServices.h>
#import <Foundation/Foundation.h>

#include "platform/mac/cf_values.h"

namespace mac {

namespace {

// Any call may come from the background queue, as the seam allows: an attribute read blocks only
// its caller, and what Foundation makes for it goes into a pool of its own, since a queue's
// thread may drain its pool only when it idles.
class MacAccessibility final : public platform::Accessibility {
public:
    bool isProcessTrusted() override { return AXIsProcessTrusted() != 0; }

    bool isProcessTrustedWithPrompt() override {
        @autoreleasepool {
            NSDictionary* options = @{(__bridge NSString*)kAXTrustedCheckOptionPrompt : @YES};
            return AXIsProcessTrustedWithOptions((__bridge CFDictionaryRef)options) != 0;
        }
    }

    platform::AXElementRef createApplication(std::int32_t pid) override {
        auto element = CFOwned<AXUIElementRef>::adopt(AXUIElementCreateApplication(pid));
        if (!element) return nullptr;
        return std::make_shared<MacAXElement>(std::move(element));
    }

    void setMessagingTimeout(const platform::AXElementRef& element, double seconds) override {
        // On this element object only: elements read through it keep the global timeout.
        if (AXUIElementRef made = axUIElementOf(element))
            AXUIElementSetMessagingTimeout(made, static_cast<float>(seconds));
    }

    platform::AXResult copyAttributeValue(const platform::AXElementRef& element,
                                          const std::string& attribute) override {
        @autoreleasepool {
            AXUIElementRef made = axUIElementOf(element);
            NSString* name = [NSString stringWithUTF8String:attribute.c_str()];
            // What HIServices answers for an element or attribute it cannot take.
            if (!made || !name) return {kAXErrorIllegalArgument, std::nullopt};
            CFTypeRef value = nullptr;
            AXError error = AXUIElementCopyAttributeValue(made, (__bridge CFStringRef)name, &value);
            if (error != kAXErrorSuccess) return {error, std::nullopt};
            auto owned = CFOwned<CFTypeRef>::adopt(value);
            if (!owned) return {error, std::nullopt};
            return {error, valueOf(owned.get())};
        }
    }
};

}  // namespace

std::unique_ptr<platform::Accessibility> makeAccessibility() {
    return std::make_unique<MacAccessibility>();
}

}  // namespace mac

#include "platform/mac/mac_accessibility.h"

#import <ApplicationServices/ApplicationServices.h>
#import <Foundation/Foundation.h>

#include "platform/mac/cf_values.h"
#include "platform/mac/rules/elements_in_value.h"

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

    // 0 or less: back to the process's global timeout, as 0 is on the platform.
    void setMessagingTimeout(const platform::AXElementRef& element, double seconds) override {
        if (const auto* made = dynamic_cast<const MacAXElement*>(element.get()))
            made->setMessagingTimeout(seconds > 0 ? static_cast<float>(seconds) : 0);
    }

    platform::AXResult copyAttributeValue(const platform::AXElementRef& element,
                                          const std::string& attribute) override {
        @autoreleasepool {
            const auto* made = dynamic_cast<const MacAXElement*>(element.get());
            NSString* name = [NSString stringWithUTF8String:attribute.c_str()];
            // What HIServices answers for an element or attribute it cannot take.
            if (!made || !name) return {kAXErrorIllegalArgument, std::nullopt};
            CFTypeRef value = nullptr;
            AXError error =
                AXUIElementCopyAttributeValue(made->get(), (__bridge CFStringRef)name, &value);
            if (error != kAXErrorSuccess) return {error, std::nullopt};
            auto owned = CFOwned<CFTypeRef>::adopt(value);
            if (!owned) return {error, std::nullopt};
            platform::Value answer = valueOf(owned.get());
            // A timeout set on one element object does not carry to the new objects read
            // through it, which would each wait the global timeout on a busy application: they
            // take this one's, so that a whole tree read below a bounded element is bounded.
            if (float timeout = made->messagingTimeout(); timeout > 0) {
                for (const auto& read : elementsIn(answer))
                    if (const auto* child = dynamic_cast<const MacAXElement*>(read.get()))
                        child->setMessagingTimeout(timeout);
            }
            return {error, answer};
        }
    }
};

}  // namespace

std::unique_ptr<platform::Accessibility> makeAccessibility() {
    return std::make_unique<MacAccessibility>();
}

}  // namespace mac

#pragma once

#include "platform/accessibility.h"
#include "platform/security.h"

namespace x11 {

// A Linux desktop has no accessibility trees to read for the desktops and asks no permission:
// the program is trusted and every read finds nothing.
class NoAccessibility : public platform::Accessibility {
public:
    bool isProcessTrusted() override { return true; }
    bool isProcessTrustedWithPrompt() override { return true; }
    platform::AXElementRef createApplication(std::int32_t) override { return nullptr; }
    void setMessagingTimeout(const platform::AXElementRef&, double) override {}
    platform::AXResult copyAttributeValue(const platform::AXElementRef&,
                                          const std::string&) override {
        return {platform::kAXErrorCannotComplete, std::nullopt};
    }
};

// No system moves the program to a read-only copy, so there is no original to look up.
class NoSecurity : public platform::Security {
public:
    platform::OriginalPathLookup originalPathLookup() override { return {}; }
};

}  // namespace x11

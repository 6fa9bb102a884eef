#pragma once

#include <functional>

#include "platform/accessibility.h"
#include "platform/sim/world_source.h"

namespace sim {

// What a read answers when the process is not trusted.
inline constexpr int kAXErrorAPIDisabled = -25211;

// The accessibility service over the world's trees. Reads may come from any thread: they work
// on immutable world snapshots, and a slow answer blocks only its caller.
class SimAccessibility : public platform::Accessibility {
public:
    // `prompted` runs when the program asks the system to prompt for the permission.
    SimAccessibility(WorldSource& world, std::function<void()> prompted);

    bool isProcessTrusted() override;
    bool isProcessTrustedWithPrompt() override;
    platform::AXElementRef createApplication(std::int32_t pid) override;
    void setMessagingTimeout(const platform::AXElementRef& element, double seconds) override;
    platform::AXResult copyAttributeValue(const platform::AXElementRef& element,
                                          const std::string& attribute) override;

private:
    WorldSource& world_;
    std::function<void()> prompted_;
};

}  // namespace sim

#include "platform/sim/accessibility.h"

#include <chrono>
#include <thread>

#include "platform/sim/ax_tree.h"

namespace sim {

SimAccessibility::SimAccessibility(WorldSource& world, std::function<void()> prompted)
    : world_(world), prompted_(std::move(prompted)) {}

bool SimAccessibility::isProcessTrusted() {
    return world_.current()->accessibilityTrusted;
}

bool SimAccessibility::isProcessTrustedWithPrompt() {
    bool trusted = isProcessTrusted();
    // The system only prompts a process that is not trusted yet.
    if (!trusted) prompted_();
    return trusted;
}

platform::AXElementRef SimAccessibility::createApplication(std::int32_t pid) {
    return std::make_shared<ApplicationElement>(pid);
}

void SimAccessibility::setMessagingTimeout(const platform::AXElementRef& element, double seconds) {
    // A timeout of 0 restores the default, as on the platform.
    if (auto e = dynamic_cast<const SimElement*>(element.get()))
        e->setMessagingTimeout(seconds > 0 ? seconds : defaultMessagingTimeout);
}

namespace {

// The tree the world gives that process now; null when there is no such process or it offers
// no tree.
const TreeElement* rootOf(const World& world, std::int32_t pid) {
    for (auto& app : world.runningApplications)
        if (app.application.processIdentifier == pid)
            return dynamic_cast<const TreeElement*>(app.accessibility.get());
    return nullptr;
}

platform::AXResult answer(const AXAnswer& a, double timeout) {
    if (a.delaySeconds > 0) {
        std::this_thread::sleep_for(
            std::chrono::duration<double>(std::min(a.delaySeconds, timeout)));
        if (a.delaySeconds > timeout) return {platform::kAXErrorCannotComplete, std::nullopt};
    }
    if (a.error != 0) return {a.error, std::nullopt};
    return {platform::kAXErrorSuccess, a.value};
}

}  // namespace

platform::AXResult SimAccessibility::copyAttributeValue(const platform::AXElementRef& element,
                                                        const std::string& attribute) {
    auto world = world_.current();
    if (!world->accessibilityTrusted) return {kAXErrorAPIDisabled, std::nullopt};
    auto sim = dynamic_cast<const SimElement*>(element.get());
    if (!sim) return {platform::kAXErrorCannotComplete, std::nullopt};

    const TreeElement* node = dynamic_cast<const TreeElement*>(sim);
    if (auto app = dynamic_cast<const ApplicationElement*>(sim)) {
        node = rootOf(*world, app->pid());
        // A process that is gone, or gives no tree, never answers.
        if (!node) return {platform::kAXErrorCannotComplete, std::nullopt};
    }
    auto found = node->attribute(attribute);
    if (!found) return {platform::kAXErrorAttributeUnsupported, std::nullopt};
    return answer(*found, sim->messagingTimeout());
}

}  // namespace sim

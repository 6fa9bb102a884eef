#include "app/application_start.h"

#include <algorithm>

namespace app {

namespace {

// Another running application with this program's bundle identifier. Counting the others
// rather than all of them does not depend on whether this process is listed yet.
bool anotherInstanceRuns(platform::Host& host) {
    auto identifier = host.processInfo().bundleIdentifier();
    if (!identifier) return false;
    auto self = host.processInfo().processIdentifier();
    return std::ranges::any_of(host.workspace().runningApplications(*identifier),
                               [&](auto& running) { return running.processIdentifier != self; });
}

}  // namespace

int startApplication(platform::Host& host) {
    if (anotherInstanceRuns(host)) return 0;
    auto& application = host.application();
    application.create();
    application.setActivationPolicy(platform::ActivationPolicy::accessory);
    application.run([] {});
    return 0;
}

}  // namespace app

#include "app/application_start.h"

#include <algorithm>

#include "app/app_delegate.h"
#include "app/diag.h"
#include "legacy/legacy.h"
#include "store/store.h"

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

int startApplication(platform::Host& host, bool trace) {
    if (anotherInstanceRuns(host)) return 0;
    auto& application = host.application();
    application.create();
    // The delegate and what it works with live until the event loop returns, which is the end
    // of the process.
    store::Store store(host);
    legacy::Legacy legacy(host);
    Diag diag(host);
    AppDelegate delegate({host, store, legacy, diag, trace});
    application.setActivationPolicy(platform::ActivationPolicy::accessory);
    application.run([&delegate] { delegate.applicationDidFinishLaunching(); });
    return 0;
}

}  // namespace app

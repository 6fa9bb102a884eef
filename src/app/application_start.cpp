#include "app/application_start.h"

#include "app/app_delegate.h"
#include "app/diag.h"
#include "app/single_instance.h"
#include "legacy/legacy.h"
#include "store/store.h"

namespace app {

namespace {

// This process asks once its own application exists, so two instances started at the same
// moment each see the other.
bool anotherInstanceRuns(platform::Host& host) {
    auto identifier = host.processInfo().bundleIdentifier();
    if (!identifier) return false;
    return anotherInstanceCameFirst(host.workspace().runningApplications(*identifier),
                                    host.processInfo().processIdentifier());
}

}  // namespace

int startApplication(platform::Host& host, bool trace) {
    auto& application = host.application();
    application.create();
    if (anotherInstanceRuns(host)) return 0;
    // The delegate and what it works with live as long as the process: run() does not return
    // once the application terminates, so nothing is left for their destructors to do.
    store::Store store(host);
    legacy::Legacy legacy(host);
    Diag diag(host);
    AppDelegate delegate({host, store, legacy, diag, trace});
    application.setActivationPolicy(platform::ActivationPolicy::accessory);
    application.run([&delegate] { delegate.applicationDidFinishLaunching(); });
    return 0;
}

}  // namespace app

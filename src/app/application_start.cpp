#include "app/application_start.h"

#include "app/app_delegate.h"
#include "app/diag.h"
#include "legacy/legacy.h"
#include "store/store.h"

namespace app {

namespace {

// One instance runs at a time: the one that started first, by the workspace's start order
// (platform::inStartOrder), whatever order the platform lists them in. This process asks once
// its own application exists, so two instances started at the same moment each see the other
// and agree on which one came first.
bool anEarlierInstanceRuns(platform::Host& host) {
    auto identifier = host.processInfo().bundleIdentifier();
    if (!identifier) return false;
    auto running = host.workspace().runningApplications(*identifier);
    return !running.empty() &&
           running.front().processIdentifier != host.processInfo().processIdentifier();
}

}  // namespace

int startApplication(platform::Host& host, bool trace) {
    auto& application = host.application();
    application.create();
    if (anEarlierInstanceRuns(host)) return 0;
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

#include "platform/mac/mac_workspace.h"

#import <AppKit/AppKit.h>

#include "platform/mac/cf_values.h"
#include "platform/mac/main_thread.h"

namespace mac {

namespace {

platform::RunningApplication applicationOf(NSRunningApplication* application) {
    platform::RunningApplication described;
    described.processIdentifier = application.processIdentifier;
    described.bundleIdentifier = stringOf((__bridge CFStringRef)application.bundleIdentifier);
    described.localizedName = stringOf((__bridge CFStringRef)application.localizedName);
    described.bundlePath = stringOf((__bridge CFStringRef)application.bundleURL.path);
    if (NSDate* launched = application.launchDate)
        described.launchDate = launched.timeIntervalSince1970;
    return described;
}

// AppKit's list is safe to read from any thread, and the reads here come from the background
// queue too; what Foundation makes for a read goes into a pool of its own, since a queue's thread
// may drain its pool only when it idles. The list is the one the main run loop last refreshed.
class MacWorkspace final : public platform::Workspace {
public:
    std::vector<platform::RunningApplication> runningApplications() override {
        @autoreleasepool {
            std::vector<platform::RunningApplication> applications;
            for (NSRunningApplication* application in NSWorkspace.sharedWorkspace
                     .runningApplications)
                applications.push_back(applicationOf(application));
            return applications;
        }
    }

    std::optional<platform::RunningApplication> runningApplication(std::int32_t pid) override {
        @autoreleasepool {
            NSRunningApplication* application =
                [NSRunningApplication runningApplicationWithProcessIdentifier:pid];
            if (!application) return std::nullopt;
            return applicationOf(application);
        }
    }

    void terminateApplication(std::int32_t pid) override {
        assertMainThread();
        // Asks, as the application's own Quit would; whether it quits is the application's.
        if (NSRunningApplication* application =
                [NSRunningApplication runningApplicationWithProcessIdentifier:pid])
            [application terminate];
    }
};

}  // namespace

std::unique_ptr<platform::Workspace> makeWorkspace() {
    return std::make_unique<MacWorkspace>();
}

}  // namespace mac

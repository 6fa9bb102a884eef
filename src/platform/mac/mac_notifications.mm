#import "platform/mac/mac_notifications.h"

#import <AppKit/AppKit.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/mac/cf_values.h"

NS_ASSUME_NONNULL_BEGIN

namespace mac {

namespace {

// The platform's own constant for a name the seam knows, rather than trusting that its value is
// spelt as its symbol; any other name (the program's own) as it is.
NSNotificationName _Nullable platformName(const std::string& name) {
    namespace known = platform::notification;
    const std::pair<const char*, NSNotificationName> constants[] = {
        {known::activeSpaceDidChange, NSWorkspaceActiveSpaceDidChangeNotification},
        {known::screensDidSleep, NSWorkspaceScreensDidSleepNotification},
        {known::screensDidWake, NSWorkspaceScreensDidWakeNotification},
        {known::screenParametersDidChange, NSApplicationDidChangeScreenParametersNotification},
    };
    for (const auto& [seamName, constant] : constants)
        if (name == seamName) return constant;
    return [NSString stringWithUTF8String:name.c_str()];
}

class MacNotificationCenter : public platform::NotificationCenter {
public:
    using Poster = void (^)(NSNotificationName name);

    MacNotificationCenter(NSNotificationCenter* centre, Poster poster)
        : centre_(centre), poster_(poster) {}

    ~MacNotificationCenter() override {
        for (id<NSObject> token : observers_) [centre_ removeObserver:token];
    }

    void addObserver(const std::string& name, Handler handler) override {
        NSNotificationName platform = platformName(name);
        if (!platform) return;
        // With the main queue the block runs on the main thread, whichever thread posted.
        id<NSObject> token = [centre_ addObserverForName:platform
                                                  object:nil
                                                   queue:NSOperationQueue.mainQueue
                                              usingBlock:^(NSNotification*) {
                                                handler();
                                              }];
        observers_.push_back(token);
    }

    void post(const std::string& name) override {
        if (NSNotificationName platform = platformName(name)) poster_(platform);
    }

private:
    NSNotificationCenter* centre_;
    Poster poster_;
    std::vector<id<NSObject>> observers_;
};

// A centre inside this process: a post reaches its observers there and then.
std::unique_ptr<platform::NotificationCenter> localCentre(NSNotificationCenter* centre) {
    return std::make_unique<MacNotificationCenter>(centre, ^(NSNotificationName name) {
      [centre postNotificationName:name object:nil];
    });
}

}  // namespace

std::unique_ptr<platform::NotificationCenter> makeWorkspaceNotifications() {
    return localCentre(NSWorkspace.sharedWorkspace.notificationCenter);
}

std::unique_ptr<platform::NotificationCenter> makeApplicationNotifications() {
    return localCentre(NSNotificationCenter.defaultCenter);
}

std::unique_ptr<platform::NotificationCenter> makeDistributedNotifications() {
    NSDistributedNotificationCenter* centre = NSDistributedNotificationCenter.defaultCenter;
    // The centre holds back what is posted to an application that is not active, unless the
    // poster asks for delivery at once.
    return std::make_unique<MacNotificationCenter>(centre, ^(NSNotificationName name) {
      [centre postNotificationName:name object:nil userInfo:nil deliverImmediately:YES];
    });
}

}  // namespace mac

NS_ASSUME_NONNULL_END

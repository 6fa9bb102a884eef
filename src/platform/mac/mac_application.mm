#import "platform/mac/mac_application.h"

#import <AppKit/AppKit.h>

#include "platform/mac/mac_main_menu.h"

#include <functional>
#include <utility>

NS_ASSUME_NONNULL_BEGIN

// Forwards the end of the launch to the program, once NSApplication's loop has started.
@interface KorvelApplicationDelegate : NSObject <NSApplicationDelegate>
- (instancetype)initWithLaunchHandler:(std::function<void()>)launched;
@end

@implementation KorvelApplicationDelegate {
    std::function<void()> _launched;
}

- (instancetype)initWithLaunchHandler:(std::function<void()>)launched {
    self = [super init];
    _launched = std::move(launched);
    return self;
}

- (void)applicationDidFinishLaunching:(NSNotification*)notification {
    if (_launched) _launched();
}

@end

namespace mac {

namespace {

NSApplicationActivationPolicy applePolicy(platform::ActivationPolicy policy) {
    switch (policy) {
        case platform::ActivationPolicy::regular:
            return NSApplicationActivationPolicyRegular;
        case platform::ActivationPolicy::accessory:
            return NSApplicationActivationPolicyAccessory;
        case platform::ActivationPolicy::prohibited:
            return NSApplicationActivationPolicyProhibited;
    }
    return NSApplicationActivationPolicyRegular;
}

class MacApplication : public platform::Application {
public:
    explicit MacApplication(platform::EventLoop& loop) : loop_(loop) {}

    void create() override {
        [NSApplication sharedApplication];
        installEditMenu();
    }

    void setActivationPolicy(platform::ActivationPolicy policy) override {
        [NSApplication.sharedApplication setActivationPolicy:applePolicy(policy)];
    }

    void activateIgnoringOtherApps() override {
        // -activate is only a request from macOS 14 on, refused while another application is
        // frontmost, as one always is when an action comes from the status menu. Apple means to
        // deprecate this call; the dialogs are also ordered front regardless of activation
        // (mac_windows.mm, mac_alerts.mm), the step that must outlive it.
        [NSApplication.sharedApplication activateIgnoringOtherApps:YES];
    }

    void run(std::function<void()> didFinishLaunching) override {
        // The application holds its delegate weakly.
        delegate_ =
            [[KorvelApplicationDelegate alloc] initWithLaunchHandler:std::move(didFinishLaunching)];
        NSApplication.sharedApplication.delegate = delegate_;
        loop_.run();
    }

    // Without a delegate answer the termination goes ahead, and the process exits inside the
    // call.
    void terminate() override { [NSApplication.sharedApplication terminate:nil]; }

private:
    platform::EventLoop& loop_;
    KorvelApplicationDelegate* _Nullable delegate_ = nil;
};

}  // namespace

std::unique_ptr<platform::Application> makeApplication(platform::EventLoop& loop) {
    return std::make_unique<MacApplication>(loop);
}

}  // namespace mac

NS_ASSUME_NONNULL_END

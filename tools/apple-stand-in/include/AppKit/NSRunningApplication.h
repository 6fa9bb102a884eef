// Not Apple's header. Part of the project's own transcription of Apple's documented API
// (macos-api.md §3.1, §3.26), used only by the Linux check of the macOS host
// (scripts/check-mac-host.sh). Never put this folder on a Mac's include path: see
// tools/apple-stand-in/README.md.
#pragma once

#include <AppKit/AppKitDefines.h>
#include <sys/types.h>

NS_ASSUME_NONNULL_BEGIN

typedef NS_ENUM(NSInteger, NSApplicationActivationPolicy) {
    NSApplicationActivationPolicyRegular = 0,
    // No Dock icon or menu bar (as LSUIElement); can still be activated.
    NSApplicationActivationPolicyAccessory = 1,
    // Background only: the default for an executable outside a bundle.
    NSApplicationActivationPolicyProhibited = 2,
};

// Only the user's applications are tracked; properties change on the next turn of the main
// run loop in a common mode.
API_AVAILABLE(macos(10.6))
@interface NSRunningApplication : NSObject
// -1 for an application without a process; may change: compare applications with isEqual:.
@property(readonly) pid_t processIdentifier;
@property(readonly, copy, nullable) NSString* bundleIdentifier;
@property(readonly, copy, nullable) NSString* localizedName;
@property(readonly, copy, nullable) NSURL* bundleURL;
// Missing for applications not launched through LaunchServices.
@property(readonly, copy, nullable) NSDate* launchDate;
- (BOOL)terminate;
// nil for an unknown process.
+ (nullable instancetype)runningApplicationWithProcessIdentifier:(pid_t)pid;
@end

NS_ASSUME_NONNULL_END

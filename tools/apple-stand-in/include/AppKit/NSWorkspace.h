// Not Apple's header. Part of the project's own transcription of Apple's documented API
// (macos-api.md §3.24, §3.25), used only by the Linux check of the macOS host
// (scripts/check-mac-host.sh). Never put this folder on a Mac's include path: see
// tools/apple-stand-in/README.md.
#pragma once

#include <AppKit/NSRunningApplication.h>

NS_ASSUME_NONNULL_BEGIN

@interface NSWorkspace : NSObject
@property(class, readonly, strong) NSWorkspace* sharedWorkspace;
// Workspace notifications arrive here, not at the default centre.
@property(readonly, strong) NSNotificationCenter* notificationCenter;
- (BOOL)openURL:(NSURL*)url;
// Callable from any thread.
- (void)activateFileViewerSelectingURLs:(NSArray<NSURL*>*)fileURLs API_AVAILABLE(macos(10.6));
// Trashes as the Finder does. With a handler, call it from a block on an active dispatch
// queue; the handler runs on that queue.
- (void)recycleURLs:(NSArray<NSURL*>*)URLs
    completionHandler:
        (nullable void (^)(NSDictionary<NSURL*, NSURL*>* newURLs, NSError* _Nullable error))handler
    API_AVAILABLE(macos(10.6));
// KVO-compliant; changes only while the main run loop runs in a common mode.
@property(readonly, copy)
    NSArray<NSRunningApplication*>* runningApplications API_AVAILABLE(macos(10.6));
@property(readonly, strong, nullable)
    NSRunningApplication* frontmostApplication API_AVAILABLE(macos(10.7));
@end

// Register these on the workspace's own centre; the object is the shared workspace.
APPKIT_EXTERN NSNotificationName const NSWorkspaceActiveSpaceDidChangeNotification
    API_AVAILABLE(macos(10.6));
APPKIT_EXTERN NSNotificationName const NSWorkspaceDidWakeNotification;
APPKIT_EXTERN NSNotificationName const NSWorkspaceScreensDidSleepNotification
    API_AVAILABLE(macos(10.6));
APPKIT_EXTERN NSNotificationName const NSWorkspaceScreensDidWakeNotification
    API_AVAILABLE(macos(10.6));
// Not posted for background-only or LSUIElement applications: observe runningApplications
// with KVO to see every process.
APPKIT_EXTERN NSNotificationName const NSWorkspaceDidLaunchApplicationNotification;
APPKIT_EXTERN NSNotificationName const NSWorkspaceDidTerminateApplicationNotification;
// userInfo key of the two above: the NSRunningApplication.
APPKIT_EXTERN NSString* const NSWorkspaceApplicationKey;

NS_ASSUME_NONNULL_END

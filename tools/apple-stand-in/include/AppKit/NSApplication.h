// Not Apple's header. Part of the project's own transcription of Apple's documented API
// (macos-api.md §3.1-3.6, §3.25), used only by the Linux check of the macOS host
// (scripts/check-mac-host.sh). Never put this folder on a Mac's include path: see
// tools/apple-stand-in/README.md.
#pragma once

#include <AppKit/NSResponder.h>
#include <AppKit/NSRunningApplication.h>

NS_ASSUME_NONNULL_BEGIN

@class NSApplication, NSEvent, NSWindow;
@protocol NSApplicationDelegate;

typedef NSInteger NSModalResponse API_AVAILABLE(macos(10.9));
static const NSModalResponse NSModalResponseStop = -1000;
static const NSModalResponse NSModalResponseAbort = -1001;
static const NSModalResponse NSModalResponseContinue = -1002;
static const NSModalResponse NSModalResponseCancel = 0;
static const NSModalResponse NSModalResponseOK = 1;

typedef NS_ENUM(NSUInteger, NSApplicationTerminateReply) {
    NSTerminateCancel = 0,
    NSTerminateNow = 1,
    // The loop runs in the modal-panel mode until replyToApplicationShouldTerminate:.
    NSTerminateLater = 2,
};

// The shared application once it exists. Named by the document; its nullability is not given.
APPKIT_EXTERN NSApplication* _Null_unspecified NSApp;

@interface NSApplication : NSResponder
// Makes the application object and connects to the window server: call it first in main.
@property(class, readonly, strong) NSApplication* sharedApplication;
// Weak: keep a strong reference to the delegate yourself.
@property(weak, nullable) id<NSApplicationDelegate> delegate;

- (BOOL)setActivationPolicy:(NSApplicationActivationPolicy)activationPolicy
    API_AVAILABLE(macos(10.6));
// A request that may be refused.
- (void)activate API_AVAILABLE(macos(14.0));
// Apple means to deprecate it in favour of -activate (API_TO_BE_DEPRECATED: no warning at
// 14.0); with NO it activates only if no other application is active.
- (void)activateIgnoringOtherApps:(BOOL)ignoreOtherApps;

- (void)run;
// Only sets a flag, checked after an event has been dispatched: post an application-defined
// event to wake the loop.
- (void)stop:(nullable id)sender;
@property(readonly, getter=isRunning) BOOL running;
// May be called from secondary threads; YES puts the event at the front of the queue.
- (void)postEvent:(NSEvent*)event atStart:(BOOL)atStart;

// Consults the delegate. When it answers Now the process exits inside this call, after
// applicationWillTerminate:; the call returns only when termination is cancelled.
- (void)terminate:(nullable id)sender;
- (void)replyToApplicationShouldTerminate:(BOOL)shouldTerminate;

// Shows and keys the window and handles only its events until stopModal or abortModal.
- (NSModalResponse)runModalForWindow:(NSWindow*)window;
- (void)stopModal;
// From outside the modal loop's own callouts.
- (void)abortModal;
@end

@protocol NSApplicationDelegate <NSObject>
@optional
- (void)applicationDidFinishLaunching:(NSNotification*)notification;
- (NSApplicationTerminateReply)applicationShouldTerminate:(NSApplication*)sender;
// Not called on sudden termination.
- (void)applicationWillTerminate:(NSNotification*)notification;
// Named by the document (§3.25) as the delegate form of the notification below; declaration
// unconfirmed.
- (void)applicationDidChangeScreenParameters:(NSNotification*)notification;
@end

// Default centre, object NSApp, no userInfo: posted when the display configuration changes.
APPKIT_EXTERN NSNotificationName const NSApplicationDidChangeScreenParametersNotification;

NS_ASSUME_NONNULL_END

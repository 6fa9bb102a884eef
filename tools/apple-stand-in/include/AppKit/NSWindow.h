// Not Apple's header. Part of the project's own transcription of Apple's documented API
// (macos-api.md §3.11-3.15), used only by the Linux check of the macOS host
// (scripts/check-mac-host.sh). Never put this folder on a Mac's include path: see
// tools/apple-stand-in/README.md.
#pragma once

#include <AppKit/NSAnimation.h>
#include <AppKit/NSResponder.h>

NS_ASSUME_NONNULL_BEGIN

@class NSColor, NSView;

// A borderless window cannot become key or main unless canBecomeKeyWindow / canBecomeMainWindow
// are overridden.
typedef NS_OPTIONS(NSUInteger, NSWindowStyleMask) {
    NSWindowStyleMaskBorderless = 0,
    // Outside macos-api.md, from Apple's pages, to be confirmed on a Mac:
    // https://developer.apple.com/documentation/appkit/nswindow/stylemask-swift.struct/titled
    NSWindowStyleMaskTitled = 1 << 0,
    // https://developer.apple.com/documentation/appkit/nswindow/stylemask-swift.struct/fullsizecontentview
    NSWindowStyleMaskFullSizeContentView API_AVAILABLE(macos(10.10)) = 1 << 15,
};

typedef NS_ENUM(NSUInteger, NSBackingStoreType) {
    // Both behave as Buffered since macOS 10.8.
    NSBackingStoreRetained API_DEPRECATED_WITH_REPLACEMENT("NSBackingStoreBuffered",
                                                           macos(10.0, 10.13)) = 0,
    NSBackingStoreNonretained API_DEPRECATED_WITH_REPLACEMENT("NSBackingStoreBuffered",
                                                              macos(10.0, 10.13)) = 1,
    // The only mode with alpha.
    NSBackingStoreBuffered = 2,
};

// Choose at most one of each group: {Default, CanJoinAllSpaces, MoveToActiveSpace},
// {Managed, Transient, Stationary}, {ParticipatesInCycle, IgnoresCycle},
// {FullScreenPrimary, FullScreenAuxiliary, FullScreenNone}.
typedef NS_OPTIONS(NSUInteger, NSWindowCollectionBehavior) {
    NSWindowCollectionBehaviorDefault = 0,
    // On every Space, like the menu bar.
    NSWindowCollectionBehaviorCanJoinAllSpaces = 1 << 0,
    NSWindowCollectionBehaviorMoveToActiveSpace = 1 << 1,
    NSWindowCollectionBehaviorManaged = 1 << 2,
    NSWindowCollectionBehaviorTransient = 1 << 3,
    NSWindowCollectionBehaviorStationary = 1 << 4,
    NSWindowCollectionBehaviorParticipatesInCycle = 1 << 5,
    NSWindowCollectionBehaviorIgnoresCycle = 1 << 6,
    NSWindowCollectionBehaviorFullScreenPrimary = 1 << 7,
    NSWindowCollectionBehaviorFullScreenAuxiliary = 1 << 8,
    NSWindowCollectionBehaviorFullScreenNone = 1 << 9,
} API_AVAILABLE(macos(10.5));

typedef NS_ENUM(NSInteger, NSWindowAnimationBehavior) {
    NSWindowAnimationBehaviorDefault = 0,
    NSWindowAnimationBehaviorNone = 2,
    NSWindowAnimationBehaviorDocumentWindow = 3,
    NSWindowAnimationBehaviorUtilityWindow = 4,
    NSWindowAnimationBehaviorAlertPanel = 5,
} API_AVAILABLE(macos(10.7));

typedef NS_OPTIONS(NSUInteger, NSWindowNumberListOptions) {
    NSWindowNumberListAllApplications = 1 << 0,
    NSWindowNumberListAllSpaces = 1 << 4,
};

// Higher levels always cover lower ones; Apple maps them to the CoreGraphics level keys.
typedef NSInteger NSWindowLevel;
static const NSWindowLevel NSNormalWindowLevel = 0;
static const NSWindowLevel NSFloatingWindowLevel = 3;
static const NSWindowLevel NSSubmenuWindowLevel = 3;
static const NSWindowLevel NSTornOffMenuWindowLevel = 3;
static const NSWindowLevel NSModalPanelWindowLevel = 8;
// Deprecated in macOS 10.13; the message and the first version are unconfirmed.
static const NSWindowLevel NSDockWindowLevel API_DEPRECATED("", macos(10.0, 10.13)) = 20;
static const NSWindowLevel NSMainMenuWindowLevel = 24;
static const NSWindowLevel NSStatusWindowLevel = 25;
static const NSWindowLevel NSPopUpMenuWindowLevel = 101;
static const NSWindowLevel NSScreenSaverWindowLevel = 1000;

@interface NSWindow : NSResponder <NSAnimatablePropertyContainer>
// `contentRect` in screen coordinates. With defer:YES the window device, and so a usable
// windowNumber, exists only once the window is ordered in.
- (instancetype)initWithContentRect:(NSRect)contentRect
                          styleMask:(NSWindowStyleMask)style
                            backing:(NSBackingStoreType)backingStoreType
                              defer:(BOOL)flag;

@property NSWindowLevel level;
@property(getter=isOpaque) BOOL opaque;
@property(null_resettable, copy) NSColor* backgroundColor;
@property BOOL hasShadow;
@property CGFloat alphaValue;
// YES makes the window click-through.
@property BOOL ignoresMouseEvents;
// Set NO under ARC (NSWindow's default is YES), or the window is over-released.
@property(getter=isReleasedWhenClosed) BOOL releasedWhenClosed;
@property(strong, nullable) __kindof NSView* contentView;
@property NSWindowCollectionBehavior collectionBehavior API_AVAILABLE(macos(10.5));
// Governs the animation of orderFront: and orderOut:; None disables it.
@property NSWindowAnimationBehavior animationBehavior API_AVAILABLE(macos(10.7));
// Named by the document (§3.11, YES by default for NSPanel); attributes unconfirmed.
@property BOOL hidesOnDeactivate;
// Named by the document (§3.11) as the methods a borderless window overrides; attributes
// unconfirmed.
@property(readonly) BOOL canBecomeKeyWindow;
@property(readonly) BOOL canBecomeMainWindow;

// To the front of its level even while the application is inactive, without becoming key.
- (void)orderFrontRegardless;
- (void)orderOut:(nullable id)sender;
// Screen coordinates, bottom-left origin, title bar included.
@property(readonly) NSRect frame;
- (void)setFrame:(NSRect)frameRect display:(BOOL)flag;
// <= 0 while the window has no window device. Unique within the application; Apple does not
// say it equals the window server's kCGWindowNumber: check that at run time.
@property(readonly) NSInteger windowNumber;
// Visible windows, those on the active Space front to back; 0 lists this application's
// windows on the active Space.
+ (nullable NSArray<NSNumber*>*)windowNumbersWithOptions:(NSWindowNumberListOptions)options
    API_AVAILABLE(macos(10.6));
@end

NS_ASSUME_NONNULL_END

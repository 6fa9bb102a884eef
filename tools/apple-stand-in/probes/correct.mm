// Self-test probe of scripts/check-mac-host.sh: correct host-style code over a broad slice of
// the stand-in declarations. It must pass both the syntax check and the analyser.

#include <AppKit/AppKit.h>
#include <ApplicationServices/ApplicationServices.h>
#include <ServiceManagement/ServiceManagement.h>
#include <dispatch/dispatch.h>
#include <signal.h>

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "newer_than_deployment_target.h"
#include "platform/geometry.h"
#include "platform/mac/cf_owned.h"
#include "platform/mac/security_translocation.h"
#include "platform/mac/skylight.h"

// Values that differ between architectures or are easy to mistype.
#if STAND_IN_MAC_X86_64
static_assert(NSTextAlignmentCenter == 2 && NSTextAlignmentRight == 1);
static_assert(sizeof(boolean_t) == 4 && static_cast<boolean_t>(-1) > 0);
#else
static_assert(NSTextAlignmentCenter == 1 && NSTextAlignmentRight == 2);
static_assert(sizeof(boolean_t) == 4 && static_cast<boolean_t>(-1) < 0);
#endif
static_assert(sizeof(Boolean) == 1);
static_assert(sizeof(CGFloat) == sizeof(double));
static_assert(kCGMaximumWindowLevel == 2147483631 && kCGCursorWindowLevel == 2147483630);
static_assert(kCGDockWindowLevel == 20 && NSStatusWindowLevel == kCGStatusWindowLevel);
static_assert(kAXErrorNotEnoughPrecision == -25214 && kAXValueAXErrorType == kAXValueTypeAXError);
static_assert((NSStringDrawingUsesLineFragmentOrigin | NSStringDrawingTruncatesLastVisibleLine) ==
              33);

// The host's owner of CoreFoundation references, whose transfers the analyser follows.
using mac::CFOwned;

NS_ASSUME_NONNULL_BEGIN

namespace {

platform::Rect toPlatform(NSRect rect) {
    return {rect.origin.x, rect.origin.y, rect.size.width, rect.size.height};
}

std::optional<std::string> utf8(CFStringRef string) {
    CFIndex size =
        CFStringGetMaximumSizeForEncoding(CFStringGetLength(string), kCFStringEncodingUTF8) + 1;
    std::vector<char> buffer(static_cast<size_t>(size));
    if (!CFStringGetCString(string, buffer.data(), size, kCFStringEncodingUTF8))
        return std::nullopt;
    return std::string(buffer.data());
}

std::optional<std::string> displayUUID(CGDirectDisplayID display) {
    auto uuid = CFOwned<CFUUIDRef>::adopt(CGDisplayCreateUUIDFromDisplayID(display));
    if (!uuid.get()) return std::nullopt;
    NSString* text = (__bridge_transfer NSString*)CFUUIDCreateString(nullptr, uuid.get());
    if (!text) return std::nullopt;
    return utf8((__bridge CFStringRef)text);
}

// Kept past the array that holds it: a borrowed reference is retained.
CFOwned<CFStringRef> firstName(CFArrayRef names) {
    if (CFArrayGetCount(names) == 0) return {};
    return CFOwned<CFStringRef>::retain(static_cast<CFStringRef>(CFArrayGetValueAtIndex(names, 0)));
}

// The calls found at run time, through the declarations that carry their Copy and Create rules.
CFIndex managedDisplayCount(mac::private_window_server::ConnectionID connection) {
    auto displays = CFOwned<CFArrayRef>::adopt(mac::copyManagedDisplaySpaces(connection));
    return displays ? CFArrayGetCount(displays.get()) : 0;
}

bool wasRelocated(NSURL* url) {
    NSURL* original = CFBridgingRelease(mac::createOriginalPathForURL((__bridge CFURLRef)url));
    return original != nil;
}

std::vector<CGWindowID> windowNumbersOnScreen() {
    std::vector<CGWindowID> numbers;
    NSArray* windows = CFBridgingRelease(CGWindowListCopyWindowInfo(
        kCGWindowListOptionOnScreenOnly | kCGWindowListExcludeDesktopElements, kCGNullWindowID));
    for (NSDictionary* window in windows) {
        CFNumberRef number = (__bridge CFNumberRef)window[(__bridge NSString*)kCGWindowNumber];
        if (!number || CFGetTypeID(number) != CFNumberGetTypeID()) continue;
        int64_t value = 0;
        if (CFNumberGetValue(number, kCFNumberSInt64Type, &value))
            numbers.push_back(static_cast<CGWindowID>(value));
        CGRect bounds;
        CFDictionaryRef boundsDictionary =
            (__bridge CFDictionaryRef)window[(__bridge NSString*)kCGWindowBounds];
        if (CGRectMakeWithDictionaryRepresentation(boundsDictionary, &bounds))
            (void)toPlatform(bounds);
    }
    return numbers;
}

std::vector<CGWindowID> windowIDs() {
    std::vector<CGWindowID> ids;
    CFArrayRef list = CGWindowListCreate(kCGWindowListOptionAll, kCGNullWindowID);
    if (!list) return ids;
    for (CFIndex i = 0; i < CFArrayGetCount(list); ++i)
        ids.push_back(
            static_cast<CGWindowID>(reinterpret_cast<uintptr_t>(CFArrayGetValueAtIndex(list, i))));
    CFRelease(list);
    return ids;
}

std::vector<platform::Rect> activeDisplays() {
    uint32_t count = 0;
    if (CGGetActiveDisplayList(0, nullptr, &count) != kCGErrorSuccess) return {};
    std::vector<CGDirectDisplayID> displays(count);
    if (CGGetActiveDisplayList(count, displays.data(), &count) != kCGErrorSuccess) return {};
    std::vector<platform::Rect> frames;
    for (CGDirectDisplayID display : displays)
        if (!CGDisplayIsAsleep(display)) frames.push_back(toPlatform(CGDisplayBounds(display)));
    return frames;
}

void displayChanged(CGDirectDisplayID, CGDisplayChangeSummaryFlags flags, void* _Nullable) {
    if (flags & kCGDisplayBeginConfigurationFlag) return;
}

bool trusted(bool prompt) {
    if (!prompt) return AXIsProcessTrusted();
    NSDictionary* options = @{(__bridge NSString*)kAXTrustedCheckOptionPrompt : @YES};
    return AXIsProcessTrustedWithOptions((__bridge CFDictionaryRef)options);
}

std::optional<CGPoint> position(pid_t pid) {
    auto application = CFOwned<AXUIElementRef>::adopt(AXUIElementCreateApplication(pid));
    AXUIElementRef element = application.get();
    if (!element) return std::nullopt;
    AXUIElementSetMessagingTimeout(element, 0.5f);
    CFTypeRef value = nullptr;
    if (AXUIElementCopyAttributeValue(element, kAXPositionAttribute, &value) != kAXErrorSuccess)
        return std::nullopt;
    auto owned = CFOwned<CFTypeRef>::adopt(value);
    if (!value || CFGetTypeID(value) != AXValueGetTypeID()) return std::nullopt;
    CGPoint point;
    if (!AXValueGetValue((AXValueRef)value, kAXValueTypeCGPoint, &point)) return std::nullopt;
    return point;
}

std::vector<std::string> childRoles(AXUIElementRef element) {
    std::vector<std::string> roles;
    CFArrayRef children = nullptr;
    if (AXUIElementCopyAttributeValues(element, kAXChildrenAttribute, 0, 100, &children) !=
        kAXErrorSuccess)
        return roles;
    NSArray* owned = CFBridgingRelease(children);
    NSArray* attributes = @[ (__bridge NSString*)kAXRoleAttribute ];
    for (id child in owned) {
        CFArrayRef values = nullptr;
        if (AXUIElementCopyMultipleAttributeValues((__bridge AXUIElementRef)child,
                                                   (__bridge CFArrayRef)attributes, 0,
                                                   &values) != kAXErrorSuccess)
            continue;
        NSArray* slots = CFBridgingRelease(values);
        id role = slots[0];
        if (CFGetTypeID((__bridge CFTypeRef)role) == CFStringGetTypeID())
            if (auto text = utf8((__bridge CFStringRef)role)) roles.push_back(*text);
    }
    return roles;
}

struct Settings {
    bool showLabels;
    NSInteger fontSize;
    double opacity;
    NSDictionary<NSString*, id>* _Nullable legacy;
};

Settings readSettings() {
    NSUserDefaults* defaults = NSUserDefaults.standardUserDefaults;
    Settings settings;
    // BOOL is a signed char on x86_64 and bool on arm64; compare rather than narrow.
    settings.showLabels = [defaults boolForKey:@"showLabels"] == YES;
    settings.fontSize = [defaults integerForKey:@"fontSize"];
    settings.opacity = [defaults doubleForKey:@"opacity"];
    settings.legacy = [defaults persistentDomainForName:@"com.example.old"];
    return settings;
}

void enableLoginItem() {
    SMAppService* service = SMAppService.mainAppService;
    if (service.status == SMAppServiceStatusRequiresApproval) {
        [SMAppService openSystemSettingsLoginItems];
        return;
    }
    NSError* error = nil;
    if (![service registerAndReturnError:&error]) (void)error.description;
}

NSAttributedString* _Nullable styled(NSAttributedString* text) {
    NSMutableParagraphStyle* style = [[NSMutableParagraphStyle alloc] init];
    style.alignment = NSTextAlignmentCenter;
    style.lineBreakMode = NSLineBreakByTruncatingTail;
    NSDictionary* attributes = @{
        NSFontAttributeName : [NSFont systemFontOfSize:13 weight:NSFontWeightSemibold],
        NSForegroundColorAttributeName : NSColor.labelColor,
        NSParagraphStyleAttributeName : style,
    };
    return attributes.description ? text : nil;
}

NSData* _Nullable pngOfPill(NSSize size, CGFloat scale) {
    NSBitmapImageRep* bitmap = [[NSBitmapImageRep alloc]
        initWithBitmapDataPlanes:nullptr
                      pixelsWide:static_cast<NSInteger>(size.width * scale)
                      pixelsHigh:static_cast<NSInteger>(size.height * scale)
                   bitsPerSample:8
                 samplesPerPixel:4
                        hasAlpha:YES
                        isPlanar:NO
                  colorSpaceName:NSDeviceRGBColorSpace
                    bitmapFormat:0
                     bytesPerRow:0
                    bitsPerPixel:32];
    if (!bitmap || !bitmap.bitmapData) return nil;
    NSGraphicsContext* previous = NSGraphicsContext.currentContext;
    [NSGraphicsContext saveGraphicsState];
    NSGraphicsContext.currentContext = previous;
    NSBezierPath* outline = [NSBezierPath bezierPathWithRoundedRect:NSRect{{0, 0}, size}
                                                            xRadius:4
                                                            yRadius:4];
    outline.lineWidth = scale;
    [[NSColor colorWithWhite:1 alpha:0.5] setStroke];
    [outline stroke];
    [NSGraphicsContext restoreGraphicsState];
    return [bitmap representationUsingType:NSBitmapImageFileTypePNG properties:@{}];
}

void countKeys(const void*, const void*, void* _Nullable context) {
    ++*static_cast<int*>(context);
}

int keyCount(CFDictionaryRef dictionary) {
    int count = 0;
    CFDictionaryApplyFunction(dictionary, countKeys, &count);
    return count;
}

CFRunLoopTimerRef startTicking(CFRunLoopRef runLoop, CFAbsoluteTime now,
                               std::function<void()> tick) {
    CFRunLoopTimerRef timer =
        CFRunLoopTimerCreateWithHandler(nullptr, now + 0.1, 0.1, 0, 0, ^(CFRunLoopTimerRef) {
          tick();
        });
    CFRunLoopTimerSetTolerance(timer, 0.01);
    CFRunLoopAddTimer(runLoop, timer, kCFRunLoopCommonModes);
    return timer;
}

void stopTicking(CFRunLoopTimerRef timer) {
    CFRunLoopTimerInvalidate(timer);
    CFRelease(timer);
}

std::optional<CGDirectDisplayID> displayID(NSScreen* screen) {
    id number = screen.deviceDescription[@"NSScreenNumber"];
    if (!number) return std::nullopt;
    uint32_t value = 0;
    if (!CFNumberGetValue((__bridge CFNumberRef)number, kCFNumberSInt32Type, &value))
        return std::nullopt;
    return value;
}

bool onReadOnlyVolume(NSURL* url) {
    id readOnly = nil;
    if (![url getResourceValue:&readOnly forKey:NSURLVolumeIsReadOnlyKey error:nil]) return false;
    return readOnly && CFBooleanGetValue((__bridge CFBooleanRef)readOnly);
}

void retireCopy(NSURL* original) {
    if (onReadOnlyVolume(original)) return;
    NSFileManager* files = [[NSFileManager alloc] init];
    NSURL* trashed = nil;
    NSError* error = nil;
    if ([files trashItemAtURL:original resultingItemURL:&trashed error:&error] && trashed)
        [NSWorkspace.sharedWorkspace activateFileViewerSelectingURLs:@[ trashed ]];
    if (NSRunningApplication* running = [NSRunningApplication
            runningApplicationWithProcessIdentifier:NSProcessInfo.processInfo.processIdentifier])
        (void)running.bundleURL;
}

NSModalResponse askForName(NSString* current) {
    NSTextField* label = [NSTextField labelWithString:@"Name:"];
    NSTextField* field = [NSTextField textFieldWithString:current];
    NSStackView* row = [NSStackView stackViewWithViews:@[ label, field ]];
    NSPanel* panel = [[NSPanel alloc] initWithContentRect:NSRect {
        {0, 0}, {
            300, 60
        }
    }
                                                styleMask:NSWindowStyleMaskBorderless
                                                  backing:NSBackingStoreBuffered
                                                    defer:NO];
    panel.contentView = row;
    panel.level = CGWindowLevelForKey(kCGModalPanelWindowLevelKey);
    return [NSApp runModalForWindow:panel];
}

// Wakes NSApplication's loop after -stop:, which only sets a flag.
void wakeEventLoop() {
    NSEvent* wake = [NSEvent otherEventWithType:NSEventTypeApplicationDefined
                                       location:NSEvent.mouseLocation
                                  modifierFlags:0
                                      timestamp:NSProcessInfo.processInfo.systemUptime
                                   windowNumber:0
                                        context:nil
                                        subtype:0
                                          data1:0
                                          data2:0];
    if (wake) [NSApp postEvent:wake atStart:YES];
}

}  // namespace

NS_ASSUME_NONNULL_END

NS_ASSUME_NONNULL_BEGIN

@interface ProbeLabelView : NSView
@property(copy, nullable) NSAttributedString* text;
@end

@implementation ProbeLabelView

- (BOOL)isFlipped {
    return YES;
}

- (void)drawRect:(NSRect)dirtyRect {
    (void)dirtyRect;
    NSBezierPath* pill = [NSBezierPath bezierPathWithRoundedRect:self.frame xRadius:6 yRadius:6];
    [[NSColor colorWithSRGBRed:0.2 green:0.4 blue:0.8 alpha:0.9] setFill];
    [pill fill];
    NSAttributedString* text = self.text;
    if (!text) return;
    NSRect bounds = [text boundingRectWithSize:self.frame.size
                                       options:NSStringDrawingUsesLineFragmentOrigin
                                       context:nil];
    [text
        drawWithRect:bounds
             options:NSStringDrawingUsesLineFragmentOrigin | NSStringDrawingTruncatesLastVisibleLine
             context:nil];
}

@end

@interface ProbeDelegate : NSObject <NSApplicationDelegate, NSMenuDelegate>
@end

@implementation ProbeDelegate {
    NSStatusItem* _item;
    NSWindow* _overlay;
    dispatch_source_t _terminationSource;
    id<NSObject> _spaceObserver;
    NSString* _tooltip;
}

- (void)applicationDidFinishLaunching:(NSNotification*)notification {
    (void)notification;
    _item = [NSStatusBar.systemStatusBar statusItemWithLength:NSVariableStatusItemLength];
    _item.behavior = NSStatusItemBehaviorRemovalAllowed;
    if ([_item isVisible] == NO) _item.visible = YES;
    NSStatusBarButton* button = _item.button;
    button.title = @"Desktop 1";
    NSImage* logo = [NSImage imageWithSize:NSSize{18, 18}
                                   flipped:NO
                            drawingHandler:^BOOL(NSRect destination) {
                              [[NSColor colorWithWhite:0 alpha:1] set];
                              [[NSBezierPath bezierPathWithRoundedRect:destination
                                                               xRadius:3
                                                               yRadius:3] stroke];
                              return YES;
                            }];
    [logo setTemplate:YES];
    button.image = logo;
    button.imagePosition = NSImageLeading;

    NSMenu* menu = [[NSMenu alloc] init];
    NSMenuItem* quit = [[NSMenuItem alloc] initWithTitle:@"Quit"
                                                  action:@selector(quit:)
                                           keyEquivalent:@"q"];
    quit.target = self;
    quit.state = NSControlStateValueOff;
    (void)NSMenuItem.separatorItem;
    _item.menu = menu;

    NSRect frame = NSScreen.screens[0].frame;
    _overlay = [[NSWindow alloc] initWithContentRect:frame
                                           styleMask:NSWindowStyleMaskBorderless
                                             backing:NSBackingStoreBuffered
                                               defer:NO];
    _overlay.releasedWhenClosed = NO;
    _overlay.opaque = NO;
    _overlay.backgroundColor = NSColor.clearColor;
    _overlay.hasShadow = NO;
    _overlay.ignoresMouseEvents = YES;
    _overlay.level = kCGDockWindowLevel + 1;
    _overlay.collectionBehavior = NSWindowCollectionBehaviorCanJoinAllSpaces |
                                  NSWindowCollectionBehaviorStationary |
                                  NSWindowCollectionBehaviorIgnoresCycle;
    _overlay.animationBehavior = NSWindowAnimationBehaviorNone;
    ProbeLabelView* view = [[ProbeLabelView alloc] initWithFrame:frame];
    view.autoresizingMask = NSViewWidthSizable | NSViewHeightSizable;
    [view addToolTipRect:frame owner:_tooltip userData:nullptr];
    _overlay.contentView = view;
    [_overlay orderFrontRegardless];
    [NSAnimationContext
        runAnimationGroup:^(NSAnimationContext* context) {
          context.duration = 0.2;
          [[self->_overlay animator] setAlphaValue:1];
        }
        completionHandler:nil];

    __weak ProbeDelegate* weakSelf = self;
    _spaceObserver = [NSWorkspace.sharedWorkspace.notificationCenter
        addObserverForName:NSWorkspaceActiveSpaceDidChangeNotification
                    object:nil
                     queue:NSOperationQueue.mainQueue
                usingBlock:^(NSNotification* note) {
                  (void)note;
                  [weakSelf refresh];
                }];
    [NSDistributedNotificationCenter.defaultCenter
               addObserver:self
                  selector:@selector(storeChanged:)
                      name:@"com.example.changed"
                    object:nil
        suspensionBehavior:NSNotificationSuspensionBehaviorDeliverImmediately];

    signal(SIGTERM, SIG_IGN);
    dispatch_queue_t queue = dispatch_queue_create(
        "probe.watch", dispatch_queue_attr_make_with_qos_class(DISPATCH_QUEUE_SERIAL,
                                                               QOS_CLASS_USER_INTERACTIVE, 0));
    _terminationSource =
        dispatch_source_create(DISPATCH_SOURCE_TYPE_SIGNAL, SIGTERM, 0, dispatch_get_main_queue());
    dispatch_source_set_event_handler(_terminationSource, ^{
      [NSApp terminate:nil];
    });
    dispatch_resume(_terminationSource);
    std::function<void()> work = ^{
      dispatch_async(dispatch_get_main_queue(), ^{
        [weakSelf refresh];
      });
    };
    dispatch_async(queue, ^{
      work();
    });
    CGDisplayRegisterReconfigurationCallback(displayChanged, nullptr);
}

- (void)refresh {
    _tooltip = @"Desktop 1";
    for (NSScreen* screen in NSScreen.screens) (void)displayID(screen);
    (void)pngOfPill(NSSize{40, 18}, NSScreen.mainScreen.backingScaleFactor);
    (void)windowNumbersOnScreen();
    (void)windowIDs();
    (void)activeDisplays();
    (void)displayUUID(CGMainDisplayID());
    (void)firstName((__bridge CFArrayRef) @[ @"Desktop 1" ]);
    (void)managedDisplayCount(0);
    (void)wasRelocated(NSBundle.mainBundle.bundleURL);
    (void)trusted(false);
    (void)position(NSProcessInfo.processInfo.processIdentifier);
    auto systemWide = CFOwned<AXUIElementRef>::adopt(AXUIElementCreateSystemWide());
    if (AXUIElementRef element = systemWide.get()) (void)childRoles(element);
    Settings settings = readSettings();
    (void)settings;
    if (NSAttributedString* title = _item.button.attributedTitle; styled(title)) {
        NSWindow* overlay = _overlay;
        ProbeLabelView* view = overlay.contentView;
        view.text = title;
        view.needsDisplay = YES;
    }
}

- (void)storeChanged:(NSNotification*)note {
    (void)note.userInfo;
    [self refresh];
}

- (void)quit:(nullable id)sender {
    NSAlert* alert = [[NSAlert alloc] init];
    alert.messageText = @"Quit?";
    alert.showsSuppressionButton = YES;
    [alert addButtonWithTitle:@"Quit"];
    if ([alert runModal] != NSAlertFirstButtonReturn) return;
    if (alert.suppressionButton.state == NSControlStateValueOn) enableLoginItem();
    if (askForName(@"Desktop 1") == NSModalResponseAbort) return;
    retireCopy(NSBundle.mainBundle.bundleURL);
    [NSApp terminate:sender];
}

- (NSApplicationTerminateReply)applicationShouldTerminate:(NSApplication*)sender {
    (void)sender;
    return NSTerminateNow;
}

- (void)menuNeedsUpdate:(NSMenu*)menu {
    (void)menu;
    [self refresh];
}

@end

NS_ASSUME_NONNULL_END

void probeTicks(CFRunLoopRef runLoop, CFAbsoluteTime now, CFDictionaryRef settings) {
    if (keyCount(settings) == 0) return;
    int ticks = 0;
    CFRunLoopTimerRef timer = startTicking(runLoop, now, [&ticks] { ++ticks; });
    stopTicking(timer);
}

int probeMain() {
    @autoreleasepool {
        NSApplication* application = NSApplication.sharedApplication;
        [application setActivationPolicy:NSApplicationActivationPolicyAccessory];
        ProbeDelegate* delegate = [[ProbeDelegate alloc] init];
        application.delegate = delegate;
        if (NSProcessInfo.processInfo.operatingSystemVersion.majorVersion >= 14)
            [application activate];
        else
            [application activateIgnoringOtherApps:YES];
        // Newer than the deployment target: only inside the check.
        if (@available(macOS 15.0, *)) [application probeCallIntroducedInMacOS15];
        [application run];
        wakeEventLoop();
    }
    return 0;
}

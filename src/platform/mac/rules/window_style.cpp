#include "platform/mac/rules/window_style.h"

namespace mac {

AppKitWindowStyle appKitWindowStyleOf(const platform::WindowSettings& settings) {
    AppKitWindowStyle style;
    style.panel = !settings.borderless;
    style.hidesTitleBar = !settings.borderless;
    style.styleMask = settings.borderless
                          ? appkit::styleMaskBorderless
                          : appkit::styleMaskTitled | appkit::styleMaskFullSizeContentView;
    // Buffered, whatever was asked: Apple deprecated the other kinds in macOS 10.13 (naming one
    // fails a build that turns warnings into errors), and they have behaved as buffered since
    // 10.8.
    style.backingStoreType = appkit::backingStoreBuffered;
    style.defer = settings.deferred;
    // Window levels are the window server's: an NSWindowLevel takes a CGWindowLevel as it is.
    style.level = settings.level;
    // The seam's behaviours are AppKit's bits already.
    style.collectionBehavior = settings.collectionBehavior;
    style.animationBehavior = settings.animation == platform::WindowAnimation::none
                                  ? appkit::animationBehaviorNone
                                  : appkit::animationBehaviorDefault;
    style.clearBackground = settings.clearBackground;
    style.opaque = settings.opaque;
    style.hasShadow = settings.hasShadow;
    style.ignoresMouseEvents = settings.ignoresMouseEvents;
    style.hidesOnDeactivate = settings.hidesOnDeactivate;
    // Never, whatever was asked: the host's references own the window (ARC), and a window that
    // also released itself when closed would be released once too often.
    style.releasedWhenClosed = false;
    return style;
}

}  // namespace mac

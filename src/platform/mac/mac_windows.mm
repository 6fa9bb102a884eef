#include "platform/mac/mac_windows.h"

#include <utility>

#include "platform/mac/appkit_values.h"
#include "platform/mac/appkit_views.h"
#include "platform/mac/rules/window_style.h"

static_assert(mac::appkit::styleMaskBorderless == NSWindowStyleMaskBorderless);
static_assert(mac::appkit::styleMaskTitled == NSWindowStyleMaskTitled);
static_assert(mac::appkit::styleMaskFullSizeContentView == NSWindowStyleMaskFullSizeContentView);
static_assert(mac::appkit::backingStoreBuffered == NSBackingStoreBuffered);
static_assert(mac::appkit::animationBehaviorDefault == NSWindowAnimationBehaviorDefault);
static_assert(mac::appkit::animationBehaviorNone == NSWindowAnimationBehaviorNone);
static_assert(platform::kModalResponseAbort == NSModalResponseAbort);
static_assert(platform::kModalResponseStop == NSModalResponseStop);

NS_ASSUME_NONNULL_BEGIN

namespace mac {

namespace {

NSWindow* nsWindow(const platform::Rect& contentRect, const AppKitWindowStyle& style) {
    Class kind = style.panel ? [NSPanel class] : [NSWindow class];
    NSWindow* window =
        [[kind alloc] initWithContentRect:nsRect(contentRect)
                                styleMask:static_cast<NSWindowStyleMask>(style.styleMask)
                                  backing:static_cast<NSBackingStoreType>(style.backingStoreType)
                                    defer:style.defer ? YES : NO];
    window.releasedWhenClosed = style.releasedWhenClosed ? YES : NO;
    window.level = static_cast<NSWindowLevel>(style.level);
    window.collectionBehavior = static_cast<NSWindowCollectionBehavior>(style.collectionBehavior);
    window.animationBehavior = static_cast<NSWindowAnimationBehavior>(style.animationBehavior);
    // Otherwise the standard window background, which a new window has.
    if (style.clearBackground) window.backgroundColor = NSColor.clearColor;
    window.opaque = style.opaque ? YES : NO;
    window.hasShadow = style.hasShadow ? YES : NO;
    window.ignoresMouseEvents = style.ignoresMouseEvents ? YES : NO;
    window.hidesOnDeactivate = style.hidesOnDeactivate ? YES : NO;
    if (style.hidesTitleBar) {
        window.titleVisibility = NSWindowTitleHidden;
        window.titlebarAppearsTransparent = YES;
        for (NSWindowButton button :
             {NSWindowCloseButton, NSWindowMiniaturizeButton, NSWindowZoomButton}) {
            [window standardWindowButton:button].hidden = YES;
        }
    }
    return window;
}

class AppKitWindow : public platform::Window {
public:
    explicit AppKitWindow(NSWindow* window) : window_(window) {}
    // A window the program lets go leaves the screen with it.
    ~AppKitWindow() override { [window_ orderOut:nil]; }
    AppKitWindow(const AppKitWindow&) = delete;
    AppKitWindow& operator=(const AppKitWindow&) = delete;

    NSWindow* window() const { return window_; }

    // Apple's page says the number is not the window server's; the program compares it with
    // kCGWindowNumber and hands it to the window server (see docs/mac-host.md).
    std::int64_t windowNumber() const override { return window_.windowNumber; }
    std::int32_t level() const override { return static_cast<std::int32_t>(window_.level); }
    platform::Rect frame() const override { return rectOf(window_.frame); }

    void setFrame(const platform::Rect& frame, bool display) override {
        [window_ setFrame:nsRect(frame) display:display ? YES : NO];
        followWindowSize();
    }

    bool isVisible() const override { return window_.visible == YES; }
    void orderFrontRegardless() override { [window_ orderFrontRegardless]; }
    void orderOut() override { [window_ orderOut:nil]; }
    double alpha() const override { return window_.alphaValue; }
    void setAlpha(double alpha) override { window_.alphaValue = alpha; }

    void animateAlpha(double to, double duration) override {
        NSWindow* window = window_;
        [NSAnimationContext runAnimationGroup:^(NSAnimationContext* context) {
          context.duration = duration;
          window.animator.alphaValue = to;
        }];
    }

    std::uint64_t collectionBehavior() const override { return window_.collectionBehavior; }
    void setCollectionBehavior(std::uint64_t behaviour) override {
        window_.collectionBehavior = static_cast<NSWindowCollectionBehavior>(behaviour);
    }

    void setContentView(std::shared_ptr<platform::View> view) override {
        contentView_ = std::move(view);
        NSView* shown = contentView_ ? nsViewTree(contentView_, ViewPlace::windowContent) : nil;
        shown.autoresizingMask = NSViewWidthSizable | NSViewHeightSizable;
        window_.contentView = shown;
        window_.initialFirstResponder = keyView();
    }

    std::shared_ptr<platform::View> contentView() const override { return contentView_; }
    void center() override { [window_ center]; }

    // AppKit holds the responder weakly: the program's view is kept here and looked up again
    // whenever the content changes.
    void setInitialFirstResponder(std::shared_ptr<platform::View> view) override {
        initialFirstResponder_ = std::move(view);
        window_.initialFirstResponder = keyView();
    }

private:
    NSView* _Nullable keyView() const {
        NSView* content = window_.contentView;
        if (!initialFirstResponder_ || !content) return nil;
        return nsKeyView(content, *initialFirstResponder_);
    }

    // The program's content view takes the size AppKit gave the window's.
    void followWindowSize() {
        NSView* shown = window_.contentView;
        if (!contentView_ || !shown) return;
        contentView_->frame = {0, 0, shown.frame.size.width, shown.frame.size.height};
    }

    NSWindow* window_;
    std::shared_ptr<platform::View> contentView_;
    std::shared_ptr<platform::View> initialFirstResponder_;
};

}  // namespace

std::shared_ptr<platform::Window> makeWindow(const platform::Rect& contentRect,
                                             const platform::WindowSettings& settings) {
    return std::make_shared<AppKitWindow>(nsWindow(contentRect, appKitWindowStyleOf(settings)));
}

int runModal(platform::Window& window) {
    auto* shown = dynamic_cast<AppKitWindow*>(&window);
    if (!shown) return platform::kModalResponseAbort;
    NSWindow* panel = shown->window();
    // AppKit applies the initial first responder only the first time a window is shown.
    NSView* focus = panel.initialFirstResponder;
    if (focus) [panel makeFirstResponder:focus];
    // In front even when the application could not be activated, so no modal loop waits behind
    // another application's windows.
    [panel orderFrontRegardless];
    return static_cast<int>([NSApplication.sharedApplication runModalForWindow:panel]);
}

}  // namespace mac

NS_ASSUME_NONNULL_END

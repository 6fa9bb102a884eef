#include "platform/mac/appkit_views.h"

#include <optional>
#include <string>
#include <utility>

#include "platform/mac/appkit_images.h"
#include "platform/mac/appkit_values.h"
#include "platform/mac/mac_graphics_context.h"

NS_ASSUME_NONNULL_BEGIN

namespace {

// The host's text: what the user types goes straight into the NSTextField.
class AppKitTextField : public platform::TextField {
public:
    AppKitTextField() : field_([NSTextField textFieldWithString:@""]) {}

    std::string text() const override { return mac::utf8(field_.stringValue); }
    void setText(const std::string& text) override { field_.stringValue = mac::nsString(text); }
    void setPlaceholder(const std::string& placeholder) override {
        field_.placeholderString = mac::nsString(placeholder);
    }

    // What assistive technology reads and sets of it, as of any text field: its text.
    std::optional<std::string> accessibilityValue() const override { return text(); }
    void setAccessibilityValue(const std::string& value) override { setText(value); }

    NSTextField* field() const { return field_; }

private:
    NSTextField* field_;
};

// Where a program view is shown: its NSView, held weakly, since the NSView owns this object.
class ShownInAppKit : public platform::ViewDisplay {
public:
    ShownInAppKit(NSView* view, mac::ViewPlace place) : view_(view), place_(place) {}

    void viewNeedsDisplay(platform::View& view) override {
        NSView* shown = view_;
        if (!shown) return;
        if (place_ == mac::ViewPlace::subview) shown.frame = mac::nsRect(view.frame);
        shown.needsDisplay = YES;
    }

private:
    __weak NSView* view_;
    mac::ViewPlace place_;
};

}  // namespace

// The NSView of one program view.
@interface KorvelView : NSView
- (instancetype)initWithView:(std::shared_ptr<platform::View>)view place:(mac::ViewPlace)place;
- (void)press:(nullable id)sender;
// Shows the AppKit control of a standard control of the program, filling the view.
- (void)showControl:(NSView*)control;
- (BOOL)shows:(const platform::View&)view;
// What takes the keyboard for the program view: the control it shows, else itself.
- (NSView*)keyView;
@end

@implementation KorvelView {
    std::shared_ptr<platform::View> _view;
    std::shared_ptr<ShownInAppKit> _shown;
    // A tooltip's owner is held weakly by the view: these are its texts, kept here.
    NSMutableArray<NSString*>* _tooltips;
    NSView* _control;
}

- (instancetype)initWithView:(std::shared_ptr<platform::View>)view place:(mac::ViewPlace)place {
    if ((self = [super initWithFrame:mac::nsRect(view->frame)])) {
        _view = std::move(view);
        _shown = std::make_shared<ShownInAppKit>(self, place);
        _view->showIn(_shown);
        _tooltips = [[NSMutableArray alloc] init];
        for (auto& [rect, text] : _view->tooltips) {
            NSString* tooltip = mac::nsString(text);
            [_tooltips addObject:tooltip];
            [self addToolTipRect:mac::nsRect(rect) owner:tooltip userData:nullptr];
        }
    }
    return self;
}

- (BOOL)isFlipped {
    return _view->isFlipped() ? YES : NO;
}

- (void)drawRect:(NSRect)dirtyRect {
    mac::drawInCurrentContext([&](platform::GraphicsContext& context) { _view->draw(context); });
    _view->displayed();
}

- (void)mouseDown:(NSEvent*)event {
    _view->mouseDown(mac::pointOf([self convertPoint:event.locationInWindow fromView:nil]));
}

// A program view that draws itself and has a value of its own (the colour row's choice) is what
// assistive technology reads and sets; a control shown inside a view speaks for itself.
- (BOOL)isAccessibilityElement {
    return !_control && _view->accessibilityValue() ? YES : NO;
}

- (nullable id)accessibilityValue {
    auto value = _view->accessibilityValue();
    return value ? mac::nsString(*value) : nil;
}

- (void)setAccessibilityValue:(nullable id)value {
    NSString* text = [value isKindOfClass:[NSString class]] ? value : nil;
    if (text) _view->setAccessibilityValue(mac::utf8(text));
}

- (void)showControl:(NSView*)control {
    control.frame = NSRect{{0, 0}, self.frame.size};
    control.autoresizingMask = NSViewWidthSizable | NSViewHeightSizable;
    [self addSubview:control];
    _control = control;
}

- (BOOL)shows:(const platform::View&)view {
    return _view.get() == &view ? YES : NO;
}

- (NSView*)keyView {
    return _control ? _control : self;
}

// A button's target: a button holds its target weakly, and this view holds the button.
- (void)press:(nullable id)sender {
    auto* button = dynamic_cast<platform::Button*>(_view.get());
    if (!button || !button->action) return;
    // A copy: the action may end what owns the button.
    auto action = button->action;
    action();
}

@end

namespace mac {

namespace {

NSTextField* nsLabel(const platform::Label& label) {
    NSString* text = nsString(label.text);
    NSTextField* shown = label.preferredMaxLayoutWidth != 0
                             ? [NSTextField wrappingLabelWithString:text]
                             : [NSTextField labelWithString:text];
    if (label.preferredMaxLayoutWidth != 0) {
        shown.preferredMaxLayoutWidth = label.preferredMaxLayoutWidth;
    }
    shown.font = nsFont(label.font);
    shown.alignment = nsAlignment(label.centred ? AppKitAlignment::center : AppKitAlignment::left);
    return shown;
}

NSButton* nsButton(const platform::Button& button, KorvelView* target) {
    NSButton* shown = [NSButton buttonWithTitle:nsString(button.title)
                                         target:target
                                         action:@selector(press:)];
    shown.keyEquivalent = nsString(button.keyEquivalent);
    return shown;
}

// The AppKit control that shows a standard control of the program; nil for the program's own
// views, which draw themselves.
NSView* _Nullable nsControl(platform::View& view, KorvelView* host) {
    if (auto* field = dynamic_cast<AppKitTextField*>(&view)) return field->field();
    if (auto* label = dynamic_cast<platform::Label*>(&view)) return nsLabel(*label);
    if (auto* button = dynamic_cast<platform::Button*>(&view)) return nsButton(*button, host);
    if (auto* imageView = dynamic_cast<platform::ImageView*>(&view); imageView && imageView->image)
        return [NSImageView imageViewWithImage:nsImage(imageView->image)];
    return nil;
}

}  // namespace

std::shared_ptr<platform::TextField> makeTextField() {
    return std::make_shared<AppKitTextField>();
}

NSView* _Nullable nsKeyView(NSView* tree, const platform::View& view) {
    if ([tree isKindOfClass:[KorvelView class]] && [(KorvelView*)tree shows:view] == YES)
        return [(KorvelView*)tree keyView];
    for (NSView* subview in tree.subviews) {
        if (NSView* found = nsKeyView(subview, view)) return found;
    }
    return nil;
}

NSView* nsViewTree(const std::shared_ptr<platform::View>& view, ViewPlace place) {
    KorvelView* shown = [[KorvelView alloc] initWithView:view place:place];
    if (NSView* control = nsControl(*view, shown)) [shown showControl:control];
    for (auto& subview : view->subviews) {
        if (subview) [shown addSubview:nsViewTree(subview, ViewPlace::subview)];
    }
    return shown;
}

}  // namespace mac

NS_ASSUME_NONNULL_END

#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/geometry.h"
#include "platform/menu.h"
#include "platform/text.h"
#include "platform/value.h"

namespace platform {

class Image;            // drawing.h
class GraphicsContext;  // drawing.h
class View;

// Where a view is shown: the host's side of a window's views. A view that needs drawing again
// tells it, and the host draws the view at its next turn. The host attaches one to each view of
// a window's tree as it shows them (View::showIn).
class ViewDisplay {
public:
    virtual ~ViewDisplay() = default;
    virtual void viewNeedsDisplay(View& view) = 0;
};

// A view: a rectangle of a window that draws itself and may take clicks. Program views
// (overlay, colour row) derive from it; the standard controls below are described by the
// program and shown by the host, which keeps what the user changes in them.
//
// Frames are the program's: it sets every view's frame, in its superview's coordinates, before
// the view goes into a window, stack views included (it lays them out itself). A host shows
// each view where its frame says and never moves or sizes one, but for a window's content
// view, which follows the window's size (Window::setContentView); it reads frames as it shows
// the views and again when a view asks for display.
class View {
public:
    virtual ~View() = default;

    Rect frame;
    std::vector<std::shared_ptr<View>> subviews;
    // Hover texts over parts of the view, in view coordinates.
    std::vector<std::pair<Rect, std::string>> tooltips;

    virtual bool isFlipped() const { return true; }
    virtual void draw(GraphicsContext&) {}
    virtual void mouseDown(Point /*inView*/) {}

    // What assistive technology reads and sets: a text field's text, a picker's choice.
    virtual std::optional<std::string> accessibilityValue() const { return std::nullopt; }
    virtual void setAccessibilityValue(const std::string&) {}

    // Marks the view for drawing again and tells where it is shown, if anywhere.
    void setNeedsDisplay() {
        needsDisplay_ = true;
        if (auto display = display_.lock()) display->viewNeedsDisplay(*this);
    }
    bool needsDisplay() const { return needsDisplay_; }
    // The host's: the view was drawn.
    void displayed() { needsDisplay_ = false; }
    // The host's: where the view is shown from now on.
    void showIn(std::weak_ptr<ViewDisplay> display) { display_ = std::move(display); }

private:
    bool needsDisplay_ = false;
    std::weak_ptr<ViewDisplay> display_;
};

// What a program view shows, as plain values, for a host that reports what is on screen (the
// simulated host's state file). Optional: a view may implement it beside View, and a host that
// reports nothing never asks.
class DescribedContent {
public:
    virtual ~DescribedContent() = default;
    // A dictionary whose members join the entry of the view's window in the report.
    virtual Value contentDescription() const = 0;
};

// Label, Button, ImageView and StackView describe a control: the host reads the description as
// it shows the view, and the user changes nothing in them.
class Label : public View {
public:
    std::string text;
    Font font;
    bool centred = true;
    double preferredMaxLayoutWidth = 0;  // wraps at this width when not 0
};

// A single-line editable text field. The host makes it (UI::makeTextField) and owns its text,
// which the user edits: the program reads what was typed through text().
class TextField : public View {
public:
    virtual std::string text() const = 0;
    virtual void setText(const std::string& text) = 0;
    virtual void setPlaceholder(const std::string& placeholder) = 0;
};

class Button : public View {
public:
    std::string title;
    std::string keyEquivalent;  // "\r" for Return (the default button), "\x1b" for Escape
    std::function<void()> action;
};

class ImageView : public View {
public:
    std::shared_ptr<const Image> image;
};

// Views in a row or column with the given spacing and insets. The program lays them out (see
// View): the spacing, the custom spacing after a view, the insets and equal widths say how, so
// that a host may build its own stack view to the same arrangement, but the frames decide.
class StackView : public View {
public:
    enum class Orientation { horizontal, vertical };
    Orientation orientation = Orientation::vertical;
    double spacing = 8;
    std::vector<std::pair<const View*, double>> customSpacingAfter;
    double insetTop = 0, insetLeft = 0, insetBottom = 0, insetRight = 0;
    bool equalWidths = false;  // horizontal stacks: every view as wide as the widest
};

enum class BackingStore { buffered, nonretained };
enum class WindowAnimation { standard, none };

// How a window is made: everything the host sets as it makes it, so that no property is left to
// the platform's defaults, which differ between kinds of window.
struct WindowSettings {
    bool borderless = true;  // false: a titled panel (full-size content, hidden title and buttons)
    BackingStore backing = BackingStore::buffered;  // buffered is the only one with alpha
    // A deferred window gets its window-server device, and with it a window number, only when
    // it is first shown: whoever reads the number at once makes the window not deferred.
    bool deferred = false;
    std::int32_t level = 0;
    bool clearBackground = false;  // the clear colour; false: the standard window background
    bool opaque = false;
    bool hasShadow = false;
    WindowAnimation animation = WindowAnimation::standard;  // when ordered in and out
    bool releasedWhenClosed = false;
    bool ignoresMouseEvents = true;
    std::uint64_t collectionBehavior = 0;
    // Hidden while another application is active. A panel's default on the platform; an
    // accessory application has no Dock icon to bring it back with.
    bool hidesOnDeactivate = false;
};

// A window of the program's own. Frames are in screen coordinates: bottom-left origin, y up.
class Window {
public:
    virtual ~Window() = default;

    // Not positive while the window has no window-server device (deferred and never shown).
    virtual std::int64_t windowNumber() const = 0;
    virtual std::int32_t level() const = 0;
    virtual Rect frame() const = 0;
    virtual void setFrame(const Rect& frame, bool display) = 0;
    virtual bool isVisible() const = 0;
    virtual void orderFrontRegardless() = 0;
    virtual void orderOut() = 0;
    virtual double alpha() const = 0;
    virtual void setAlpha(double alpha) = 0;
    // Animates the alpha value over `duration` seconds.
    virtual void animateAlpha(double to, double duration) = 0;
    virtual std::uint64_t collectionBehavior() const = 0;
    virtual void setCollectionBehavior(std::uint64_t behaviour) = 0;
    // The view is kept as it is; from then on, whenever the window's size changes, the content
    // view takes the window's size at the origin (its width and height follow the window).
    virtual void setContentView(std::shared_ptr<View> view) = 0;
    virtual std::shared_ptr<View> contentView() const = 0;
    virtual void center() = 0;
    // The view that has the keyboard focus when the window is first shown and whenever a modal
    // run of the window starts (UI::runModal): one of the views under its content view, set
    // before or after that content view. Null: the platform's own choice.
    virtual void setInitialFirstResponder(std::shared_ptr<View> view) = 0;
};

// The item in the system status bar.
class StatusItem {
public:
    virtual ~StatusItem() = default;
    virtual bool hasButton() const = 0;
    // Absent: no image.
    virtual void setImage(std::shared_ptr<const Image> image) = 0;
    virtual void setImageLeading() = 0;
    virtual void setTitle(const std::string& title) = 0;
    virtual std::string title() const = 0;
    virtual void setMenu(std::shared_ptr<Menu> menu) = 0;
};

struct Alert {
    std::string message;
    std::string informativeText;
    std::vector<std::string> buttons;             // empty: the single default button "OK"
    std::optional<std::string> suppressionTitle;  // shows the suppression checkbox
};

inline constexpr int kAlertFirstButtonReturn = 1000;
inline constexpr int kModalResponseAbort = -1001;
inline constexpr int kModalResponseStop = -1000;

struct AlertResponse {
    int button = kModalResponseAbort;  // kAlertFirstButtonReturn + index, or an abort
    bool suppressed = false;
};

// Windows, menus, alerts and modal loops. Main thread only.
class UI {
public:
    virtual ~UI() = default;

    virtual std::unique_ptr<StatusItem> makeStatusItem() = 0;
    virtual std::shared_ptr<Window> makeWindow(const Rect& contentRect,
                                               const WindowSettings& settings) = 0;
    // Empty, with no placeholder.
    virtual std::shared_ptr<TextField> makeTextField() = 0;

    // The system symbol of that name (as `NSImage imageWithSystemSymbolName:`), its
    // accessibility description set; null when the symbol cannot be loaded.
    virtual std::shared_ptr<Image> systemSymbolImage(
        const std::string& name, const std::string& accessibilityDescription) = 0;

    // Modal: each returns when answered, or when abortModal() ends it.
    virtual AlertResponse runAlert(const Alert& alert) = 0;
    virtual int runModal(Window& panel) = 0;
    virtual void stopModal() = 0;
    virtual void abortModal() = 0;

    // Pops the menu up at a screen point; returns when an item is chosen or tracking is cancelled.
    virtual void popUpMenu(Menu& menu, Point screenPoint) = 0;
    virtual void cancelMenuTracking() = 0;

    virtual void openURL(const std::string& url) = 0;
    virtual void revealInFileViewer(const std::vector<std::string>& paths) = 0;
};

}  // namespace platform

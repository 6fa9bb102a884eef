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

// A view: a rectangle of a window that draws itself and may take clicks. Program views
// (overlay, colour row) derive from it; the host supplies the standard controls below.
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

    // What the view shows, as plain values, for a host that reports what is on screen (the
    // simulated host's state file): a dictionary whose members join its window's entry there.
    // Null: nothing to report.
    virtual Value contentDescription() const { return nullptr; }

    void setNeedsDisplay() { needsDisplay_ = true; if (onNeedsDisplay) onNeedsDisplay(); }
    bool needsDisplay() const { return needsDisplay_; }
    void displayed() { needsDisplay_ = false; }
    std::function<void()> onNeedsDisplay;  // set by the window that shows the view

private:
    bool needsDisplay_ = false;
};

class Label : public View {
public:
    std::string text;
    Font font;
    bool centred = true;
    double preferredMaxLayoutWidth = 0;  // wraps at this width when not 0
};

class TextField : public View {
public:
    std::string text;
    std::string placeholder;
    bool editable = true;
    std::optional<std::string> accessibilityValue() const override { return text; }
    void setAccessibilityValue(const std::string& value) override { text = value; }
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

// Arranges its views in a row or column with the given spacing and insets.
class StackView : public View {
public:
    enum class Orientation { horizontal, vertical };
    Orientation orientation = Orientation::vertical;
    double spacing = 8;
    std::vector<std::pair<const View*, double>> customSpacingAfter;
    double insetTop = 0, insetLeft = 0, insetBottom = 0, insetRight = 0;
    bool equalWidths = false;  // horizontal stacks: every view as wide as the widest
};

struct WindowSettings {
    bool borderless = true;  // false: a titled panel (full-size content, hidden title and buttons)
    std::int32_t level = 0;
    bool opaque = false;
    bool hasShadow = false;
    bool ignoresMouseEvents = true;
    std::uint64_t collectionBehavior = 0;
};

// A window of the program's own. Frames are in screen coordinates: bottom-left origin, y up.
class Window {
public:
    virtual ~Window() = default;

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
    std::vector<std::string> buttons;  // empty: the single default button "OK"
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
    virtual std::shared_ptr<Window> makeWindow(const Rect& contentRect, const WindowSettings& settings) = 0;

    // The system symbol of that name (as `NSImage imageWithSystemSymbolName:`), its
    // accessibility description set; null when the symbol cannot be loaded.
    virtual std::shared_ptr<Image> systemSymbolImage(const std::string& name,
                                                     const std::string& accessibilityDescription) = 0;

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

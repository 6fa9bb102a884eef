/*
 * Runs a modal panel with a text field, a custom view and two buttons on the shared desktop, and
 * answers it as a user would. RenamePanel builds the panel, and a WhenActive made before the run
 * waits for its window, then types, clicks or closes while runModal holds the test. Once the run
 * has ended, the test compares the response with what the field and the panel hold. The rasteriser
 * given to Dialogs records its calls and returns a SolidBitmap, so drawings are counted and
 * measured, not looked at.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "dialog_desktop.h"
#include "platform/x11/gtk/dialogs.h"

namespace {

using x11test::dialogDesktop;

// A bitmap of one colour: what the host's drawing would hand back, without drawing.
class SolidBitmap : public platform::Bitmap {
public:
    SolidBitmap(int wide, int high, platform::Size size) : wide_(wide), high_(high), size_(size) {}
    platform::Size size() const override { return size_; }
    void draw(platform::GraphicsContext&, platform::Rect) const override {}
    int pixelsWide() const override { return wide_; }
    int pixelsHigh() const override { return high_; }
    void render(const std::function<void(platform::GraphicsContext&)>&) override {}
    platform::Colour pixel(int, int) const override { return {0.2, 0.4, 0.8, 1}; }
    std::optional<std::string> pngData() const override { return std::nullopt; }

private:
    int wide_, high_;
    platform::Size size_;
};

// The program's own view: it takes clicks and asks to be drawn again after each.
class ClickedView : public platform::View {
public:
    std::vector<platform::Point> clicks;
    void mouseDown(platform::Point inView) override {
        clicks.push_back(inView);
        // Without this the view would not ask for the second drawing that the click test counts.
        setNeedsDisplay();
    }
};

// A panel laid out as the rename dialog is: a title, the name field, the program's view, and
// Cancel (Escape) and Save (Return), which end the modal run.
struct RenamePanel {
    std::shared_ptr<platform::TextField> field;
    std::shared_ptr<ClickedView> picker = std::make_shared<ClickedView>();
    std::shared_ptr<platform::Window> window;
    bool saved = false;

    // Save's action keeps a pointer to this panel, and both actions a reference to the dialogs, so
    // neither may move or go away while a button can still be pressed.
    RenamePanel(x11::Dialogs& dialogs, const std::string& title) : field(dialogs.makeTextField()) {
        auto label = std::make_shared<platform::Label>();
        label->text = title;
        label->frame = {20, 10, 260, 20};
        field->frame = {20, 40, 260, 24};
        field->setText("Old");
        field->setPlaceholder("For example: Email");
        picker->frame = {20, 80, 260, 30};
        // Cancel and Save both end the run through stopModal and so give the same response; only
        // saved tells them apart.
        auto cancel = button("Cancel", "\x1b", [&dialogs] { dialogs.stopModal(); });
        cancel->frame = {0, 0, 125, 30};
        auto save = button("Save", "\r", [this, &dialogs] {
            saved = true;
            dialogs.stopModal();
        });
        save->frame = {135, 0, 125, 30};
        auto buttons = std::make_shared<platform::StackView>();
        // Two buttons 125 wide with a gap of 10 between them fill the stack's width of 260.
        buttons->orientation = platform::StackView::Orientation::horizontal;
        buttons->frame = {20, 130, 260, 30};
        buttons->subviews = {cancel, save};
        auto content = std::make_shared<platform::View>();
        content->frame = {0, 0, 300, 180};
        content->subviews = {label, field, picker, buttons};

        platform::WindowSettings settings;
        settings.borderless = false;
        window = dialogs.makeWindow({}, settings);
        window->setContentView(content);
        window->setFrame({0, 0, 300, 180}, false);
        window->center();
        window->setInitialFirstResponder(field);
    }

    static std::shared_ptr<platform::Button> button(std::string title, std::string key,
                                                    std::function<void()> action) {
        auto made = std::make_shared<platform::Button>();
        made->title = std::move(title);
        made->keyEquivalent = std::move(key);
        made->action = std::move(action);
        return made;
    }
};

// One call of the rasteriser: the image's size in points and the scale it was asked for.
struct Rasterised {
    platform::Size size;
    double pixelsPerPoint;
};

TEST(X11Panel, TheFieldTheButtonsAndTheWindow) {
    using Act = std::function<void(x11::Connection&, xcb_window_t)>;
    // Makes an action from xdotool steps, each split at its first space: "type Mail" runs as
    // xdotool type --delay 20 Mail.
    auto typing = [](std::vector<std::string> arguments) -> Act {
        // The steps are captured by copy, because the action runs long after this call has
        // returned.
        return [arguments](x11::Connection&, xcb_window_t) {
            for (auto& step : arguments) {
                auto space = step.find(' ');
                ASSERT_TRUE(x11test::xdotool(dialogDesktop(), {step.substr(0, space), "--delay",
                                                               "20", step.substr(space + 1)}));
            }
        };
    };
    // What the user does, then what must come of it: the modal response, whether Save ran, and the
    // field's text. Escape leaves the typed "Mail" in the field; cancelling shows only in saved
    // staying false.
    struct Case {
        const char* name;
        Act act;
        int response;
        bool saved;
        std::string text;
    } cases[] = {
        // The field has the focus, its text selected: typing replaces it.
        {"Typed, then Return saves", typing({"type Mail", "key Return"}),
         platform::kModalResponseStop, true, "Mail"},
        {"Escape cancels", typing({"type Mail", "key Escape"}), platform::kModalResponseStop, false,
         "Mail"},
        {"Closing the window aborts",
         [](x11::Connection& connection, xcb_window_t window) {
             x11test::closeWindow(connection, window);
         },
         platform::kModalResponseAbort, false, "Old"},
    };
    auto& desktop = dialogDesktop();
    std::vector<Rasterised> rasterised;
    x11::Dialogs dialogs(
        [&](const platform::Image& image, double pixelsPerPoint) {
            auto size = image.size();
            rasterised.push_back({size, pixelsPerPoint});
            // Rounded up, so that a fractional size still gets whole pixels to cover it: 10.5
            // points at scale 1 would give 11 pixels.
            return std::make_unique<SolidBitmap>(
                static_cast<int>(std::ceil(size.width * pixelsPerPoint)),
                static_cast<int>(std::ceil(size.height * pixelsPerPoint)), size);
        },
        [](const std::string&) {});
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The dialogs and this record are shared by the cases, while the count expected below is
        // for one panel.
        rasterised.clear();
        RenamePanel panel(dialogs, c.name);
        EXPECT_EQ(panel.field->text(), "Old");
        // Must exist before runModal, which returns only when the panel has been answered. The
        // case's name reaches the panel only as its label's text, so waiting for a window of that
        // title also relies on the window being titled from the label.
        x11test::WhenActive answering(desktop, c.name, c.act);
        EXPECT_EQ(dialogs.runModal(*panel.window), c.response);
        // Shows that the run was ended by the action, not by something that came before it.
        EXPECT_TRUE(answering.acted());
        EXPECT_EQ(panel.saved, c.saved);
        panel.window->orderOut();
        EXPECT_EQ(panel.field->text(), c.text);
        // Only the picker, 260 by 30, goes through the rasteriser, and only once, as nothing in
        // these cases makes it ask to be drawn again. The label, the field and the buttons add no
        // calls.
        ASSERT_EQ(rasterised.size(), 1U);
        EXPECT_EQ(rasterised[0].size.width, 260);
        EXPECT_EQ(rasterised[0].size.height, 30);
        EXPECT_EQ(rasterised[0].pixelsPerPoint, 1);
        // Gone with its panel, the field still holds what was typed.
        panel.window.reset();
        EXPECT_EQ(panel.field->text(), c.text);
    }
}

// A click on the program's view reaches it in its own coordinates, and it is drawn again.
TEST(X11Panel, TheProgramsViewTakesClicks) {
    auto& desktop = dialogDesktop();
    int drawn = 0;
    x11::Dialogs dialogs(
        [&](const platform::Image& image, double) {
            ++drawn;
            auto size = image.size();
            return std::make_unique<SolidBitmap>(static_cast<int>(size.width),
                                                 static_cast<int>(size.height), size);
        },
        [](const std::string&) {});
    RenamePanel panel(dialogs, "A click on the view");
    x11test::WhenActive answering(
        desktop, "A click on the view", [&](x11::Connection&, xcb_window_t window) {
            // The position is relative to the window: 30, 95 less the picker's origin of 20, 80
            // gives the 10, 15 expected in the view's own coordinates.
            ASSERT_TRUE(x11test::xdotool(desktop, {"mousemove", "--window", std::to_string(window),
                                                   "30", "95", "click", "1"}));
            // The click does not end the run; Return presses Save, whose stopModal does.
            ASSERT_TRUE(x11test::xdotool(desktop, {"key", "Return"}));
        });
    EXPECT_EQ(dialogs.runModal(*panel.window), platform::kModalResponseStop);
    ASSERT_EQ(panel.picker->clicks.size(), 1U);
    EXPECT_EQ(panel.picker->clicks[0].x, 10);
    EXPECT_EQ(panel.picker->clicks[0].y, 15);
    // Once when the panel is shown and once for the setNeedsDisplay that the click causes.
    EXPECT_EQ(drawn, 2);
}

}  // namespace

/*
 * Builds a modal window from a column of views and reports whether it ended with Save. Sizes are
 * settled from the inside out: one width is chosen from the colour row, text heights are measured
 * at that width, the button row is laid out, then the column around it, and the window takes the
 * column's size. A small target object shared with the buttons carries the outcome back once the
 * modal loop ends.
 */
#include "menubar/rename_dialog.h"

#include <algorithm>
#include <sstream>
#include <utility>

#include "menubar/brand_logo.h"

namespace menubar {
namespace {

constexpr double minimumWidth = 260;
constexpr double iconHeight = 52;
constexpr platform::Font titleFont{13, platform::FontWeight::bold};
constexpr platform::Font infoFont{11};
constexpr double fieldHeight = 24;
constexpr double buttonHeight = 21;  // a regular push button
constexpr double buttonGap = 10;

// What the two buttons act on; made afresh for every run of the dialog.
struct Target {
    platform::UI& ui;
    bool saved = false;

    void save() {
        // Set before the modal loop is told to stop, so the result is in place when run reads it.
        saved = true;
        ui.stopModal();
    }
    void cancel() { ui.stopModal(); }
};

// The height of `text` wrapped at `width` as a label wraps it: lines break at spaces, a word
// longer than the width keeps a line of its own.
double wrappedHeight(platform::Drawing& drawing, const std::string& text, platform::Font font,
                     double width) {
    // Empty text has no paragraphs and so gets height 0.
    double height = 0;
    std::istringstream paragraphs(text);
    for (std::string paragraph; std::getline(paragraphs, paragraph);) {
        std::istringstream words(paragraph);
        std::string line;
        for (std::string word; words >> word;) {
            auto longer = line.empty() ? word : line + " " + word;
            // At width 260, words 150 and 100 wide with a space of 4 make 254 and share a line; a
            // further word of 50 would make 308, so the first line's height is added and that word
            // starts the next. The first word of a line is accepted at any width.
            if (!line.empty() && drawing.measure(longer, font).width > width) {
                height += drawing.measure(line, font).height;
                longer = word;
            }
            line = std::move(longer);
        }
        // Adds the paragraph's last line, which the loop has not counted; a blank paragraph is
        // measured as a space so that it keeps its height.
        height += drawing.measure(line.empty() ? " " : line, font).height;
    }
    return height;
}

std::shared_ptr<platform::Label> wrappingLabel(platform::Drawing& drawing, const std::string& text,
                                               platform::Font font, double width) {
    auto label = std::make_shared<platform::Label>();
    label->text = text;
    label->font = font;
    label->centred = true;
    label->preferredMaxLayoutWidth = width;
    label->frame = {0, 0, width, wrappedHeight(drawing, text, font, width)};
    return label;
}

std::shared_ptr<platform::Button> button(std::string title, std::string keyEquivalent,
                                         std::function<void()> action, double width) {
    auto made = std::make_shared<platform::Button>();
    made->title = std::move(title);
    made->keyEquivalent = std::move(keyEquivalent);
    made->action = std::move(action);
    made->frame = {0, 0, width, buttonHeight};
    return made;
}

// Views are matched by address, and the first entry for a view wins.
double spacingAfter(const platform::StackView& stack, const platform::View* view) {
    for (auto& [after, spacing] : stack.customSpacingAfter) {
        if (after == view) return spacing;
    }
    return stack.spacing;
}

// Places the stack's views one after another, centred across the stack, and sizes the stack to
// fit them: its fitting size. Each view keeps its own size (equal widths make them as wide as
// the widest). Views are flipped, so a column runs from the top down.
void layOut(platform::StackView& stack) {
    bool column = stack.orientation == platform::StackView::Orientation::vertical;
    auto& views = stack.subviews;
    // Widths must be final before the extents below are taken from them.
    if (stack.equalWidths && !column) {
        double widest = 0;
        for (auto& view : views) widest = std::max(widest, view->frame.width);
        for (auto& view : views) view->frame.width = widest;
    }
    double across = 0;
    for (auto& view : views) {
        across = std::max(across, column ? view->frame.width : view->frame.height);
    }
    double along = column ? stack.insetTop : stack.insetLeft;
    for (std::size_t i = 0; i < views.size(); ++i) {
        auto& frame = views[i]->frame;
        if (column) {
            frame.x = stack.insetLeft + (across - frame.width) / 2;
            frame.y = along;
            along += frame.height;
        } else {
            frame.x = along;
            frame.y = stack.insetTop + (across - frame.height) / 2;
            along += frame.width;
        }
        // The last view gets no gap after it, even if it has custom spacing.
        if (i + 1 < views.size()) along += spacingAfter(stack, views[i].get());
    }
    // By now the running position includes the leading inset, so only the trailing one is added;
    // the crosswise extent is bare and needs both.
    stack.frame.width =
        column ? stack.insetLeft + across + stack.insetRight : along + stack.insetRight;
    stack.frame.height =
        column ? along + stack.insetBottom : stack.insetTop + across + stack.insetBottom;
}

}  // namespace

bool RenameBox::run(platform::Host& host, const std::string& title, const std::string& info,
                    const std::shared_ptr<platform::TextField>& field,
                    const std::shared_ptr<SwatchPickerView>& picker) {
    auto& ui = host.ui();
    auto& drawing = host.drawing();
    // The colour row must have its width already; if it is narrower than the minimum, layOut
    // centres it.
    double width = std::max(minimumWidth, picker->frame.width);
    auto target = std::make_shared<Target>(Target{ui});

    auto icon = std::make_shared<platform::ImageView>();
    icon->image = brandLogo(drawing, iconHeight);
    auto iconSize = icon->image->size();
    icon->frame = {0, 0, iconSize.width, iconSize.height};

    field->frame.width = width;
    field->frame.height = fieldHeight;

    auto buttons = std::make_shared<platform::StackView>();
    buttons->orientation = platform::StackView::Orientation::horizontal;
    buttons->spacing = buttonGap;
    buttons->equalWidths = true;
    // At width 260 each button is 125, and 125 + 10 + 125 fills the width again.
    double buttonWidth = (width - buttonGap) / 2;
    buttons->subviews = {button(
                             "Cancel", "\x1b", [target] { target->cancel(); }, buttonWidth),
                         button(
                             "Save", "\r", [target] { target->save(); }, buttonWidth)};
    // layOut does not descend into nested stacks, so the row needs its size before the column
    // reads it.
    layOut(*buttons);

    auto stack = std::make_shared<platform::StackView>();
    stack->spacing = 10;
    // Keyed by raw pointer, so these must be the same objects as in the subviews below; the other
    // gaps are 10.
    stack->customSpacingAfter = {{icon.get(), 18}, {picker.get(), 16}};
    stack->insetTop = 22;
    stack->insetLeft = stack->insetBottom = stack->insetRight = 18;
    stack->subviews = {icon,
                       wrappingLabel(drawing, title, titleFont, width),
                       wrappingLabel(drawing, info, infoFont, width),
                       field,
                       picker,
                       buttons};
    layOut(*stack);

    auto content = std::make_shared<platform::View>();
    content->frame = stack->frame;
    content->subviews = {stack};

    platform::WindowSettings settings;
    settings.borderless = false;
    settings.opaque = true;
    settings.hasShadow = true;
    settings.ignoresMouseEvents = false;
    auto panel = ui.makeWindow({}, settings);
    panel->setContentView(content);
    // Sized before centring, since the window was made with a default frame.
    panel->setFrame({0, 0, content->frame.width, content->frame.height}, false);
    panel->center();
    // Typing starts in the name field.
    panel->setInitialFirstResponder(field);
    ui.runModal(*panel);
    panel->orderOut();
    // Stays false unless Save ran; edits are not undone on Cancel, so the caller must ignore them.
    return target->saved;
}

}  // namespace menubar

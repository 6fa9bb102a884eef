/*
 * Turns calls on one window into updates of the simulator's state. Setters log an event, store the
 * new value and end in changed(), which has the WindowList rebuild its output and so comes back
 * into stateEntry(). Calls that alter what is drawn go through contentChanged() instead, which
 * also repaints at once or leaves the picture stale for orderFrontRegardless(). Each step outward
 * locks the weak list pointer first, so once the list is gone the window keeps its values but
 * reports nothing.
 */
#include "platform/sim/ui/sim_window.h"

#include "platform/linux/value_json.h"
#include "platform/sim/ui/view_tree.h"
#include "platform/sim/ui/window_list.h"

namespace sim {

namespace {

nlohmann::json rectJson(const platform::Rect& rect) {
    return {rect.x, rect.y, rect.width, rect.height};
}

// How the state names one of the window's views: the kind of standard control it is, or "view"
// for the program's own.
const char* kindOf(const platform::View& view) {
    if (dynamic_cast<const platform::TextField*>(&view)) return "textField";
    if (dynamic_cast<const platform::Button*>(&view)) return "button";
    if (dynamic_cast<const platform::Label*>(&view)) return "label";
    if (dynamic_cast<const platform::ImageView*>(&view)) return "imageView";
    if (dynamic_cast<const platform::StackView*>(&view)) return "stackView";
    return "view";
}

}  // namespace

SimWindow::SimWindow(std::int64_t number, platform::Rect frame,
                     const platform::WindowSettings& settings, std::weak_ptr<WindowList> list)
    : number_(number), frame_(frame), settings_(settings), list_(std::move(list)) {}

SimWindow::~SimWindow() {
    if (auto list = list_.lock()) list->forget(*this);
}

void SimWindow::changed() {
    if (auto list = list_.lock()) list->changed();
}

void SimWindow::contentChanged() {
    // Set even when the window is visible: paintPicture() clears it straight away, while a hidden
    // window keeps it until it is ordered in.
    pictureStale_ = true;
    if (visible_) paintPicture();
    changed();
}

void SimWindow::paintPicture() {
    pictureStale_ = false;
    if (auto list = list_.lock()) list->paint(*this);
}

void SimWindow::recordCall(const char* call) {
    if (auto list = list_.lock())
        list->recordEvent("windowCall", {{"window", number_}, {"call", call}});
}

void SimWindow::setFrame(const platform::Rect& frame, bool) {
    recordCall("setFrame");
    bool resized = frame.width != frame_.width || frame.height != frame_.height;
    frame_ = frame;
    // A pure move keeps the picture valid, so only the state is rewritten. Going from 200x100 to
    // 200x150 resizes the content view and repaints.
    if (!resized) {
        changed();
        return;
    }
    if (contentView_) contentView_->frame = {0, 0, frame.width, frame.height};
    contentChanged();
}

void SimWindow::orderFrontRegardless() {
    recordCall("orderFrontRegardless");
    // Both flags come before the painting and the listing: a deferred window answers 0 until
    // shown_ is set, and its picture file is named by that answer; the list passes on only windows
    // already visible.
    visible_ = true;
    shown_ = true;
    if (pictureStale_) paintPicture();
    if (auto list = list_.lock()) list->orderedFront(*this);
}

void SimWindow::orderOut() {
    recordCall("orderOut");
    // shown_ stays set, so a deferred window keeps answering its number after it is hidden.
    visible_ = false;
    changed();
}

void SimWindow::setAlpha(double alpha) {
    recordCall("setAlpha");
    alpha_ = alpha;
    changed();
}

void SimWindow::animateAlpha(double to, double duration) {
    // Logged before alpha_ is overwritten, so "from" is the old value: fading 1 to 0 logs from 1,
    // to 0, and the state has 0 at once.
    if (auto list = list_.lock())
        list->recordEvent(
            "animateAlpha",
            {{"window", number_}, {"from", alpha_}, {"to", to}, {"duration", duration}});
    alpha_ = to;
    changed();
}

void SimWindow::setCollectionBehavior(std::uint64_t behaviour) {
    recordCall("setCollectionBehavior");
    settings_.collectionBehavior = behaviour;
    changed();
}

void SimWindow::setContentView(std::shared_ptr<platform::View> view) {
    recordCall("setContentView");
    contentView_ = std::move(view);
    contentChanged();
}

void SimWindow::viewNeedsDisplay(platform::View&) {
    contentChanged();
}

void SimWindow::center() {
    recordCall("center");
    if (auto list = list_.lock()) frame_ = list->centred(frame_);
    changed();
}

void SimWindow::setInitialFirstResponder(std::shared_ptr<platform::View> view) {
    recordCall("setInitialFirstResponder");
    initialFirstResponder_ = std::move(view);
    changed();
}

nlohmann::json SimWindow::stateEntry(bool isPrivate) {
    // Uses number_ rather than windowNumber(), so a deferred window appears under its real number
    // before it is first shown.
    nlohmann::json entry{
        {"number", number_},
        {"frame", rectJson(frame_)},
        {"visible", visible_},
        {"alpha", alpha_},
        {"level", settings_.level},
        {"collectionBehavior", settings_.collectionBehavior},
        {"private", isPrivate},
        {"borderless", settings_.borderless},
        {"backing",
         settings_.backing == platform::BackingStore::buffered ? "buffered" : "nonretained"},
        {"deferred", settings_.deferred},
        {"backgroundColor", settings_.clearBackground ? "clear" : "window"},
        {"opaque", settings_.opaque},
        {"hasShadow", settings_.hasShadow},
        {"animationBehavior",
         settings_.animation == platform::WindowAnimation::none ? "none" : "default"},
        {"releasedWhenClosed", settings_.releasedWhenClosed},
        {"ignoresMouseEvents", settings_.ignoresMouseEvents},
        {"hidesOnDeactivate", settings_.hidesOnDeactivate},
        {"initialFirstResponder", nullptr}};
    // Without a content view the entry ends here, with "initialFirstResponder" null even if a
    // responder was set.
    if (!contentView_) return entry;
    std::weak_ptr<SimWindow> self = weak_from_this();
    for (auto* view : viewsInTreeOrder(*contentView_)) {
        view->showIn(self);
        // Only one of the window's own views can have its keyboard focus.
        if (view == initialFirstResponder_.get()) entry["initialFirstResponder"] = kindOf(*view);
        // Keys holding null count as present in the check below, so a view describing
        // "initialFirstResponder" is ignored even when no view has the focus.
        auto* content = dynamic_cast<const platform::DescribedContent*>(view);
        if (!content) continue;
        auto described = content->contentDescription();
        if (!described.dictionary()) continue;
        // A view adds to the entry; it never replaces what the window or an earlier view says.
        for (auto& [key, value] : *described.dictionary())
            if (auto json = linuxhost::jsonFromValue(value); json && !entry.contains(key))
                entry[key] = std::move(*json);
    }
    return entry;
}

OwnWindow SimWindow::listEntry() const {
    return {number_, settings_.level, frame_, alpha_, visible_};
}

}  // namespace sim

/*
 * Tracks the program's windows through raw pointers and republishes them after each change.
 * Windows call in here when they change, and changed() then asks each one for its state entry, so
 * both outputs are rebuilt whole rather than patched. Callers own the windows; a window's
 * destructor calls forget(), which keeps the pointers valid.
 */
#include "platform/sim/ui/window_list.h"

#include <algorithm>

#include "platform/sim/ui/sim_window.h"

namespace sim {

WindowList::WindowList(Recorder& recorder, SimWindowServer& windowServer, WorldSource& world,
                       std::function<platform::Drawing&()> drawing)
    : recorder_(recorder),
      windowServer_(windowServer),
      world_(world),
      pictures_(recorder, std::move(drawing)) {
    // Being adopted by the private space shows in the state; the observer goes with the list.
    windowServer_.observeSpaceMoves([this] { changed(); });
}

WindowList::~WindowList() {
    windowServer_.observeSpaceMoves(nullptr);
}

std::int64_t WindowList::nextWindowNumber() {
    // Numbers never repeat, and stay clear of the windows the world lists now.
    std::int64_t largest = lastNumber_;
    // With last number 3 and world windows 45 and 120 the next is 121, then 122 even if the world
    // drops them. The first is at least 1, leaving 0 for a deferred window not yet shown.
    auto world = world_.current();
    if (world->windows && world->windows->array())
        for (auto& window : *world->windows->array())
            largest = std::max(largest, window["kCGWindowNumber"].integer().value_or(0));
    lastNumber_ = largest + 1;
    return lastNumber_;
}

std::shared_ptr<platform::Window> WindowList::make(const platform::Rect& contentRect,
                                                   const platform::WindowSettings& settings) {
    // The window gets a weak pointer to the list, so the list itself must be held by a shared_ptr
    // or the window could report nothing.
    auto window =
        std::make_shared<SimWindow>(nextWindowNumber(), contentRect, settings, weak_from_this());
    windows_.push_back(window.get());
    frontToBack_.push_back(window.get());
    changed();
    return window;
}

void WindowList::orderedFront(SimWindow& window) {
    std::erase(frontToBack_, &window);
    frontToBack_.insert(frontToBack_.begin(), &window);
    changed();
}

void WindowList::forget(SimWindow& window) {
    // Both erasures come before changed(), which would otherwise ask a window in mid-destruction
    // for its entry.
    std::erase(windows_, &window);
    std::erase(frontToBack_, &window);
    changed();
}

void WindowList::changed() {
    auto entries = nlohmann::json::array();
    for (auto* window : windows_)
        entries.push_back(
            window->stateEntry(windowServer_.isInPrivateSpace(window->windowNumber())));
    std::vector<OwnWindow> listed;
    for (auto* window : frontToBack_)
        if (window->isVisible()) listed.push_back(window->listEntry());
    windowServer_.setOwnWindows(std::move(listed));
    recorder_.setState("windows", std::move(entries));
}

void WindowList::paint(SimWindow& window) {
    auto frame = window.frame();
    pictures_.paint(window.windowNumber(), {frame.width, frame.height}, window.contentView().get());
}

void WindowList::recordEvent(const std::string& name, nlohmann::json fields) {
    recorder_.recordEvent(name, std::move(fields));
}

platform::Rect WindowList::centred(platform::Rect frame) {
    auto world = world_.current();
    if (world->screens.empty()) return frame;
    auto screen = world->screens.front().frame;
    // A 400x300 window on a 1440x900 screen at the origin lands at 520, 300.
    frame.x = screen.midX() - frame.width / 2;
    frame.y = screen.midY() - frame.height / 2;
    return frame;
}

}  // namespace sim

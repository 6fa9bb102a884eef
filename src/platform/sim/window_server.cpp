#include "platform/sim/window_server.h"

#include <algorithm>

namespace sim {

using platform::Value;

SimWindowServer::SimWindowServer(WorldSource& world, std::function<std::string()> ownerName,
                                 std::int32_t pid)
    : world_(world), ownerName_(std::move(ownerName)), pid_(pid) {
    privateFunctions_.spaceCreate = [this](platform::ConnectionID, int, int) {
        return createSpace();
    };
    // The level and showing change nothing the simulated window list shows.
    privateFunctions_.spaceSetAbsoluteLevel = [](platform::ConnectionID, platform::SpaceID,
                                                 std::int32_t) {};
    privateFunctions_.showSpaces = [](platform::ConnectionID, const Value::Array&) {};
    privateFunctions_.spaceAddWindowsAndRemoveFromSpaces =
        [this](platform::ConnectionID, platform::SpaceID space, const Value::Array& windows, int) {
            moveWindowsToSpace(space, windows);
        };
}

void SimWindowServer::setOwnWindows(std::vector<OwnWindow> windows) {
    std::lock_guard lock(mutex_);
    ownWindows_ = std::move(windows);
}

bool SimWindowServer::isInPrivateSpace(std::int64_t windowNumber) const {
    std::lock_guard lock(mutex_);
    return windowSpaces_.contains(windowNumber);
}

platform::SpaceID SimWindowServer::createSpace() {
    std::lock_guard lock(mutex_);
    // Far from the ids a world file's spaces use, and never 0 (which means failure).
    platform::SpaceID id = lastSpace_ == 0 ? 0x10000 : lastSpace_ + 1;
    lastSpace_ = id;
    spaces_.insert(id);
    return id;
}

void SimWindowServer::observeSpaceMoves(std::function<void()> observer) {
    std::lock_guard lock(mutex_);
    spaceMoveObserver_ = std::move(observer);
}

void SimWindowServer::moveWindowsToSpace(platform::SpaceID space, const Value::Array& windows) {
    std::function<void()> observer;
    {
        std::lock_guard lock(mutex_);
        if (!spaces_.contains(space)) return;
        for (auto& w : windows)
            if (auto number = w.integer()) windowSpaces_[*number] = space;
        observer = spaceMoveObserver_;
    }
    if (observer) observer();
}

platform::ConnectionID SimWindowServer::mainConnectionID() {
    return simMainConnectionID;
}

std::optional<Value> SimWindowServer::copyManagedDisplaySpaces(platform::ConnectionID) {
    return world_.current()->managedDisplaySpaces;
}

namespace {

std::optional<std::int64_t> layerOf(const Value& window) {
    return window["kCGWindowLayer"].integer();
}

}  // namespace

std::optional<Value> SimWindowServer::copyOnScreenWindowInfo() {
    auto world = world_.current();
    std::vector<OwnWindow> own;
    {
        std::lock_guard lock(mutex_);
        for (auto& w : ownWindows_)
            if (w.visible) own.push_back(w);
    }
    if (own.empty()) return world->windows;
    // Own windows join a list the world gives as an array (or none); other raw answers stay
    // exactly as the world file gives them.
    if (world->windows && !world->windows->array()) return world->windows;
    Value::Array list = world->windows ? *world->windows->array() : Value::Array{};
    // Frames count up from the bottom of the first screen; the list counts down from its top.
    double primaryHeight = world->screens.empty() ? 0 : world->screens.front().frame.height;
    // The program's windows come front to back; each goes in front of every window on its level
    // or a lower one, so the last placed (the frontmost) ends up in front.
    // Reverse iterators, not a reversed view: clang 14 cannot read libstdc++ 12's views.
    for (auto it = own.rbegin(); it != own.rend(); ++it) {
        auto& w = *it;
        Value::Dictionary bounds{{"X", w.frame.x},
                                 {"Y", primaryHeight - w.frame.maxY()},
                                 {"Width", w.frame.width},
                                 {"Height", w.frame.height}};
        Value entry(Value::Dictionary{{"kCGWindowOwnerName", ownerName_()},
                                      {"kCGWindowOwnerPID", static_cast<std::int64_t>(pid_)},
                                      {"kCGWindowNumber", w.number},
                                      {"kCGWindowLayer", static_cast<std::int64_t>(w.level)},
                                      {"kCGWindowAlpha", w.alpha},
                                      {"kCGWindowBounds", Value(std::move(bounds))}});
        auto at = std::find_if(list.begin(), list.end(), [&](const Value& other) {
            auto layer = layerOf(other);
            return layer && *layer <= w.level;
        });
        list.insert(at, std::move(entry));
    }
    return Value(std::move(list));
}

std::optional<std::vector<std::int64_t>> SimWindowServer::onScreenWindowNumbers() {
    auto info = copyOnScreenWindowInfo();
    if (!info || !info->array()) return std::nullopt;
    std::vector<std::int64_t> numbers;
    for (auto& window : *info->array())
        if (auto number = window["kCGWindowNumber"].integer()) numbers.push_back(*number);
    return numbers;
}

platform::DisplayID SimWindowServer::mainDisplayID() {
    return world_.current()->mainDisplay;
}

platform::Rect SimWindowServer::displayBounds(platform::DisplayID display) {
    auto world = world_.current();
    auto d = world->display(display);
    return d ? d->bounds : platform::Rect{};
}

bool SimWindowServer::displayIsAsleep(platform::DisplayID display) {
    auto world = world_.current();
    auto d = world->display(display);
    return d && d->asleep;
}

std::optional<std::string> SimWindowServer::displayUUID(platform::DisplayID display) {
    auto world = world_.current();
    auto d = world->display(display);
    return d ? d->uuid : std::nullopt;
}

std::int32_t SimWindowServer::shieldingWindowLevel() {
    return simShieldingWindowLevel;
}

const platform::PrivateSpaceFunctions* SimWindowServer::privateSpaceFunctions() {
    return world_.current()->privateSpaces ? &privateFunctions_ : nullptr;
}

}  // namespace sim

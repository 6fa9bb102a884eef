/*
 * Creates a single window-server space on demand and moves windows into it through a table of
 * functions that may be absent. adopt asks space() for the identifier, which runs the creation
 * once and afterwards returns the stored result, so all adopted windows share one space.
 */
#include "labels/private_space.h"

namespace labels {

namespace {

// Takes the window out of every space it is in and puts it into ours.
constexpr int moveAndRemoveFromOtherSpaces = 7;

platform::Value::Array listOf(std::int64_t number) {
    return {platform::Value(number)};
}

}  // namespace

std::optional<platform::SpaceID> PrivateSpace::space() {
    std::call_once(made_, [this] {
        functions_ = windowServer_.privateSpaceFunctions();
        // Returning early still counts as the one run of call_once, so a failed creation is not
        // tried again and space_ stays empty.
        if (!functions_ || !functions_->spaceCreate || !functions_->spaceSetAbsoluteLevel ||
            !functions_->showSpaces)
            return;
        auto connection = windowServer_.mainConnectionID();
        platform::SpaceID made = functions_->spaceCreate(connection, 1, 0);
        if (made == 0) return;
        functions_->spaceSetAbsoluteLevel(connection, made, level);
        functions_->showSpaces(connection, listOf(static_cast<std::int64_t>(made)));
        space_ = made;
    });
    return space_;
}

bool PrivateSpace::adopt(const platform::Window& window) {
    auto made = space();
    // space() must come first, as it fills functions_. The move function is not needed to create
    // the space, so it is checked here.
    if (!made || !functions_ || !functions_->spaceAddWindowsAndRemoveFromSpaces) return false;
    functions_->spaceAddWindowsAndRemoveFromSpaces(windowServer_.mainConnectionID(), *made,
                                                   listOf(window.windowNumber()),
                                                   moveAndRemoveFromOtherSpaces);
    return true;
}

}  // namespace labels

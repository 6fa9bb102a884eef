#pragma once

#include <vector>

#include "platform/ui.h"

namespace sim {

// Every view of the tree, the root first, each view before its subviews, subviews in order:
// the order in which a person reads a panel top to bottom.
std::vector<platform::View*> viewsInTreeOrder(platform::View& root);

// The first view of that type, in tree order; null when there is none.
template <typename ViewType>
ViewType* firstOfType(platform::View& root) {
    for (auto* view : viewsInTreeOrder(root))
        if (auto* found = dynamic_cast<ViewType*>(view)) return found;
    return nullptr;
}

}  // namespace sim

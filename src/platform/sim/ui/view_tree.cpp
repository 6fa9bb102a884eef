/*
 * Flattens a view tree depth first, skipping null subviews, into raw pointers that are valid only
 * while the tree keeps its views.
 */
#include "platform/sim/ui/view_tree.h"

namespace sim {

namespace {

void collect(platform::View& view, std::vector<platform::View*>& into) {
    into.push_back(&view);
    for (auto& subview : view.subviews)
        if (subview) collect(*subview, into);
}

}  // namespace

std::vector<platform::View*> viewsInTreeOrder(platform::View& root) {
    std::vector<platform::View*> views;
    collect(root, views);
    return views;
}

}  // namespace sim

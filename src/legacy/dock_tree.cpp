/*
 * Reads the Dock's accessibility tree and turns each spaces list in it into a bar of item frames
 * and titles. legacySpacesBars drives the rest: it checks the permission, gets the application
 * element, narrows it to root elements, searches each root for lists and reads each list's
 * children as items. A failed frame read drops that item, and a list left without items gives no
 * bar, so one bad element does not spoil the others.
 */
#include "legacy/dock_tree.h"

#include <algorithm>

#include "labels/ax_attributes.h"

namespace legacy {

namespace {

using platform::Accessibility;
using platform::AXElementRef;
using platform::Rect;

constexpr char spacesListID[] = "mc.spaces.list";
// A root is tested at depth 5 and its descendants at 4 down to 0, so a list is found up to five
// levels below its root.
constexpr int spacesListDepth = 5;
// A Dock that does not answer must not hold the background queue for long.
constexpr double messagingTimeout = 0.25;

struct Item {
    Rect frame;
    std::string title;
};

// The list's children that the Dock really draws: a sliver of a point or less is no item, and
// neither is a size that is not a number, which compares false with everything.
std::vector<Item> usableItems(Accessibility& ax, const AXElementRef& list) {
    std::vector<Item> items;
    for (const auto& child : labels::children(ax, list)) {
        const AXElementRef* element = child.element();
        auto frame = element ? axFrame(ax, *element) : std::nullopt;
        if (!frame || !(frame->width > 1) || !(frame->height > 1)) continue;
        auto title = labels::stringAttribute(ax, child, "AXTitle");
        // The description stands in when the title is absent. With neither, the item stays with an
        // empty title, because dropping it would change the item count.
        if (!title) title = labels::stringAttribute(ax, child, "AXDescription");
        items.push_back({*frame, title.value_or("")});
    }
    // Frame and title move together as one Item, so the separate lists built from them later still
    // match by index. Equal left edges keep the tree's order.
    std::stable_sort(items.begin(), items.end(), [](const Item& left, const Item& right) {
        return left.frame.minX() < right.frame.minX();
    });
    return items;
}

}  // namespace

std::optional<AXElementRef> dockElement(platform::Host& host, bool forced) {
    auto processes =
        host.workspace().runningApplications(forced ? "com.apple.WindowManager" : "com.apple.dock");
    if (processes.empty()) return std::nullopt;
    auto& ax = host.accessibility();
    AXElementRef dock = ax.createApplication(processes.front().processIdentifier);
    ax.setMessagingTimeout(dock, messagingTimeout);
    return dock;
}

std::vector<AXElementRef> missionControlRoots(Accessibility& ax, const AXElementRef& dock) {
    std::vector<AXElementRef> marked, unlisted;
    for (const auto& child : labels::children(ax, dock)) {
        // Only elements can be searched further.
        const AXElementRef* element = child.element();
        if (!element) continue;
        if (labels::stringAttribute(ax, *element, "AXIdentifier").value_or("").starts_with("mc"))
            marked.push_back(*element);
        // A child without a readable role also differs from "AXList", so it stays in the fallback.
        if (labels::stringAttribute(ax, *element, "AXRole") != "AXList")
            unlisted.push_back(*element);
    }
    return marked.empty() ? unlisted : marked;
}

void axFind(Accessibility& ax, const AXElementRef& element, const std::string& id, int depth,
            std::vector<AXElementRef>& into) {
    // The test comes before the depth check, so depth 0 still tests the element itself but reads
    // no children.
    if (labels::stringAttribute(ax, element, "AXIdentifier") == id) {
        into.push_back(element);
        return;
    }
    if (depth == 0) return;
    for (const auto& child : labels::children(ax, element))
        if (const AXElementRef* next = child.element()) axFind(ax, *next, id, depth - 1, into);
}

std::optional<Rect> axFrame(Accessibility& ax, const AXElementRef& element) {
    auto position = ax.copyAttributeValue(element, "AXPosition");
    if (!position.succeeded()) return std::nullopt;
    auto size = ax.copyAttributeValue(element, "AXSize");
    if (!size.succeeded()) return std::nullopt;
    // A successful read can still hold another kind of value; then the conversion is empty and so
    // is the frame.
    auto point = position.value->axPoint();
    auto extent = size.value->axSize();
    if (!point || !extent) return std::nullopt;
    return Rect{point->point.x, point->point.y, extent->size.width, extent->size.height};
}

std::vector<LegacyBar> legacySpacesBars(platform::Host& host, bool forced) {
    auto& ax = host.accessibility();
    if (!ax.isProcessTrusted()) return {};
    auto dock = dockElement(host, forced);
    if (!dock) return {};
    std::vector<AXElementRef> lists;
    for (const auto& root : missionControlRoots(ax, *dock))
        axFind(ax, root, spacesListID, spacesListDepth, lists);

    std::vector<LegacyBar> bars;
    for (const auto& list : lists) {
        auto items = usableItems(ax, list);
        if (items.empty()) continue;
        LegacyBar bar;
        for (const auto& item : items) {
            bar.items.push_back(item.frame);
            bar.titles.push_back(item.title);
        }
        // At least one item exists here, so when the list's own frame is unreadable the union of
        // its items is a real area.
        bar.bar = axFrame(ax, list).value_or(unionOf(bar.items));
        bars.push_back(std::move(bar));
    }
    return bars;
}

}  // namespace legacy

/*
 * Turns the scanned thumbnails of an expanded bar into overlay content. The lowest thumbnail
 * bottom fixes the strip, and each pill is then placed relative to that strip's origin, so the
 * strip has to be set before the loop. Thumbnails and spaces are matched purely by index.
 */
#include "labels/thumbnail_labels.h"

#include <algorithm>

#include "menubar/palette.h"

namespace labels {

namespace {

constexpr double stripHeight = 26;
constexpr double labelAboveItemBottom = 12;
constexpr double labelWidthInset = 6;
constexpr double desktopLabelMinWidth = 86;

}  // namespace

OverlayContent thumbnailLabels(const BarScan& bar, const model::DisplayInfo& info,
                               const store::Map& names, const store::Map& colours) {
    OverlayContent labels;
    if (bar.items.empty()) return labels;
    // A display above the main one has only negative y, so the lowest bottom starts from the
    // first item, not from 0.
    double bottom = std::max_element(bar.items.begin(), bar.items.end(),
                                     [](const platform::Rect& a, const platform::Rect& b) {
                                         return a.maxY() < b.maxY();
                                     })
                        ->maxY();
    labels.strip = {bar.bar.minX(), bottom - stripHeight, bar.bar.width, stripHeight};
    // Stops at the shorter list, so a thumbnail without a space, or a space without a thumbnail,
    // gets no pill.
    for (std::size_t i = 0; i < bar.items.size() && i < info.spaces.size(); ++i) {
        auto& space = info.spaces[i];
        auto& item = bar.items[i];
        auto name = names.find(space.key);
        // An empty stored name counts as none, and the space's title is used if a colour still
        // earns it a pill.
        bool hasName = name != names.end() && !name->second.empty();
        auto colour = colours.find(space.key);
        bool hasColour = colour != colours.end();
        if (!hasName && !hasColour) continue;
        double widest = item.width - labelWidthInset;
        // With all bottoms at 185 the strip starts at 159 and the centre lies at 185 - 12 - 159 =
        // 14, so a pill 20 high spans 4 to 24 of the 26. Outside desktops both limits are equal,
        // fixing the width: 194 for a thumbnail 200 wide. A desktop pill follows its text from 86
        // up, but under a thumbnail 80 wide the maximum of 74 wins in pillRect.
        labels.pills.push_back({{item.midX() - labels.strip.minX(),
                                 item.maxY() - labelAboveItemBottom - labels.strip.minY()},
                                widest,
                                space.isDesktop ? desktopLabelMinWidth : widest,
                                hasName ? name->second : space.title,
                                hasColour ? colour->second : std::string(menubar::defaultColourId),
                                space.key == info.currentKey,
                                false});
    }
    return labels;
}

}  // namespace labels

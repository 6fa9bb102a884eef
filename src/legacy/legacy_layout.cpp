/*
 * Turns the items read from a spaces bar, plus the stored names and colours, into pills placed in
 * an overlay strip, keeping no state between calls. Both layouts pair items with the display's
 * spaces by index, so whichever list is longer has its surplus ignored. Each returns a strip in
 * the items' coordinates and pills whose centres count from the strip's left edge. The slim layout
 * labels each paired space and adds a band behind the row; the full one skips spaces with neither
 * name nor colour and leaves the band empty.
 */
#include "legacy/legacy_layout.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "menubar/palette.h"

namespace legacy {

namespace {

using platform::Rect;

// barKind in legacy_watch_steps.cpp judges by its own copy of this limit. Change both together, or
// the kind in the log and the layout's idea of a slim bar drift apart.
constexpr double slimItemHeight = 44;
constexpr double aboveBarTolerance = 1;
constexpr double slimWindowHeight = 42;
// Half of slimWindowHeight, as fullPillCentre is half of fullWindowHeight. Each pair changes
// together, or the pills leave the middle of their window.
constexpr double slimPillCentre = 21;
constexpr double slimGapCap = 400;
constexpr double labelMargin = 6;
constexpr double slimMinimumMaxWidth = 40;
constexpr double labelFontSize = 12.5;
constexpr double textAllowance = 20;
constexpr double bandMargin = 10;
// 4 + 34 / 2 = 21, so the band is centred on the same line as the pills.
constexpr double bandTop = 4;
constexpr double bandHeight = 34;
constexpr double labelAreaThreshold = 12;
constexpr double offsetBelowItem = 13;
constexpr double fullWindowHeight = 28;
constexpr double fullPillCentre = 14;
constexpr double fullMinimumMaxWidth = 60;
constexpr double desktopMinimumWidth = 86;

// What a space's pill says and how: its name, else its colour with its default title.
struct SpaceLabel {
    // Absent also when the stored name is empty, so that value_or falls back to the space's title.
    std::optional<std::string> name;
    // Kept apart from the default, because a stored colour alone is enough to make a pill more
    // than plain.
    std::optional<std::string> colour;
    bool current = false;

    std::string colourOrDefault() const {
        return colour.value_or(std::string(menubar::defaultColourId));
    }
};

SpaceLabel labelOf(const model::Space& space, const model::DisplayInfo& info,
                   const store::Map& names, const store::Map& colours) {
    SpaceLabel label;
    if (auto name = names.find(space.key); name != names.end() && !name->second.empty())
        label.name = name->second;
    if (auto colour = colours.find(space.key); colour != colours.end())
        label.colour = colour->second;
    label.current = space.key == info.currentKey;
    return label;
}

// How far a pill's centre lies from its nearer neighbour's. The cap stands in for a missing
// neighbour only, at the row's ends; between two neighbours the distance is what it is.
double availableDistance(const std::vector<Rect>& items, std::size_t i) {
    // Centres at 100, 180 and 600 give 80, 80 and 400: the last item's 420 is capped, while a
    // middle item with 420 on both sides would keep it.
    double toPrevious = i > 0 ? items[i].midX() - items[i - 1].midX() : slimGapCap;
    double toNext = i + 1 < items.size() ? items[i + 1].midX() - items[i].midX() : slimGapCap;
    if (i > 0 && i + 1 < items.size()) return std::min(toPrevious, toNext);
    return std::min({toPrevious, toNext, slimGapCap});
}

}  // namespace

bool isSlim(const LegacyBar& bar) {
    // One taller item makes the whole bar full. A bar without items counts as slim, since all_of
    // holds for an empty range.
    return std::all_of(bar.items.begin(), bar.items.end(),
                       [](const Rect& item) { return item.height <= slimItemHeight; });
}

std::vector<Rect> placedItems(const LegacyBar& bar) {
    auto items = bar.items;
    // The bottom edge may reach one point into the bar. With a bar at y 0 and 60 tall, an item
    // from -44 to 0 moves to 16 to 60.
    bool allAbove = std::all_of(items.begin(), items.end(), [&](const Rect& item) {
        return item.maxY() <= bar.bar.minY() + aboveBarTolerance;
    });
    // The row moves as a whole or not at all, which keeps the items' spacing as it was read.
    if (isSlim(bar) && allAbove)
        for (auto& item : items) item.y += bar.bar.height;
    return items;
}

LegacyLabels legacySlimLayout(const std::vector<Rect>& items,
                              const std::vector<std::string>& titles, const Rect& displayBounds,
                              const model::DisplayInfo& info, const store::Map& names,
                              const store::Map& colours, platform::Drawing& drawing) {
    auto strip = unionOf(items);
    LegacyLabels result{{displayBounds.minX(), strip.midY() - slimPillCentre, displayBounds.width,
                         slimWindowHeight},
                        std::nullopt,
                        {}};
    // The band starts from the extent of all the items and can only grow, so it covers the bar's
    // own buttons where the pills are narrower.
    double minLeft = strip.minX(), maxRight = strip.maxX();
    for (std::size_t i = 0; i < items.size() && i < info.spaces.size(); ++i) {
        auto& space = info.spaces[i];
        auto label = labelOf(space, info, names, colours);
        std::string text = label.name.value_or(space.title);
        // Only a space with nothing stored takes the bar's text; one with just a colour keeps its
        // title.
        bool plain = !label.name && !label.colour;
        if (plain && i < titles.size() && !titles[i].empty()) text = titles[i];

        double mid = items[i].midX();
        // Centres 80 apart allow 74 points; centres 30 apart would leave 24, so the floor of 40
        // applies.
        double maxWidth = std::max(slimMinimumMaxWidth, availableDistance(items, i) - labelMargin);
        platform::Font font{labelFontSize,
                            plain ? platform::FontWeight::regular : platform::FontWeight::semibold};
        // An estimate for the band alone; the pill is given maxWidth instead. A text 51.3 wide
        // counts as 52 + 20 = 72.
        double width =
            std::min(maxWidth, std::ceil(drawing.measure(text, font).width) + textAllowance);
        maxRight = std::max(maxRight, mid + width / 2);
        minLeft = std::min(minLeft, mid - width / 2);
        result.pills.push_back({{mid - result.strip.minX(), slimPillCentre},
                                maxWidth,
                                0,
                                text,
                                label.colourOrDefault(),
                                label.current,
                                plain});
    }
    // Edges at 300 and 900 on a display that starts at 0 give a band from 290, 620 wide.
    result.band = Rect{minLeft - bandMargin - result.strip.minX(), bandTop,
                       maxRight - minLeft + 2 * bandMargin, bandHeight};
    return result;
}

LegacyLabels legacyFullLayout(const std::vector<Rect>& items, const Rect& displayBounds,
                              const model::DisplayInfo& info, const store::Map& names,
                              const store::Map& colours) {
    double aspect = displayBounds.width / displayBounds.height;
    // The thumbnail keeps the display's shape; the spare height below it holds the Dock's own
    // label, where ours goes when there is room.
    double labelLine = -std::numeric_limits<double>::infinity();
    // All pills share one line, the lowest that an item asks for. At least one item is needed:
    // with none, the line stays at minus infinity and takes the strip with it.
    for (const auto& item : items) {
        double thumbnail = item.width / aspect;
        // At an aspect of 1.6, an item 160 wide has a picture 100 tall. If the item is 130 tall,
        // the spare 30 puts the line at its top + 115; at 110 tall, 10 is too little and the line
        // falls 13 below the item, at top + 123.
        double spare = item.height - thumbnail;
        labelLine =
            std::max(labelLine, spare > labelAreaThreshold ? item.minY() + thumbnail + spare / 2
                                                           : item.maxY() + offsetBelowItem);
    }
    LegacyLabels result{
        {displayBounds.minX(), labelLine - fullPillCentre, displayBounds.width, fullWindowHeight},
        std::nullopt,
        {}};
    for (std::size_t i = 0; i < items.size() && i < info.spaces.size(); ++i) {
        auto& space = info.spaces[i];
        auto label = labelOf(space, info, names, colours);
        if (!label.name && !label.colour) continue;
        // A thumbnail 70 wide allows 64, so a desktop's minimum of 86 is lowered to 64 as well.
        // For other spaces the minimum equals the maximum.
        double maxWidth = std::max(fullMinimumMaxWidth, items[i].width - labelMargin);
        result.pills.push_back(
            {{items[i].midX() - result.strip.minX(), fullPillCentre},
             maxWidth,
             space.isDesktop ? std::min(maxWidth, desktopMinimumWidth) : maxWidth,
             label.name.value_or(space.title),
             label.colourOrDefault(),
             label.current,
             false});
    }
    return result;
}

}  // namespace legacy

#include "labels/slim_layout.h"

#include <numeric>

#include "labels/bar_titles.h"

namespace labels {

namespace {

// The bar's own texts are set in the regular system font at 14; each slot adds room around its
// text.
constexpr platform::Font measuringFont{14, platform::FontWeight::regular};
constexpr double textAllowance = 24;
// The labels must leave this much of the bar free, or they would crowd its edges.
constexpr double sideReserve = 120;
// From the bar's top to the line through the pill centres.
constexpr double labelLine = 53;
constexpr double tabStripHeight = 73;
constexpr double defaultCapsuleHeight = 40;
constexpr double smallestCapsuleHeight = 24;
constexpr double largestCapsuleHeight = 80;
constexpr double capsuleStripMargin = 4;
constexpr double pillWidthInset = 4;
constexpr double tabBandSideOverhang = 6;
// The tab band reaches above the window, so only its lower corners show rounded.
constexpr double tabBandAbove = 24;
constexpr double tabBandBelowLine = 16;
constexpr double capsuleBandSideMargin = 4;

double capsuleHeight(platform::UserDefaults& defaults) {
    double height = defaults.number("slimCapsuleHeight");
    return height >= smallestCapsuleHeight && height <= largestCapsuleHeight ? height
                                                                             : defaultCapsuleHeight;
}

const std::string* lookUp(const store::Map& map, const std::string& key) {
    auto found = map.find(key);
    return found == map.end() ? nullptr : &found->second;
}

// A named or coloured space shows its name (else its default title) on its colour; a space
// with neither keeps the bar's own text, drawn plain.
Pill pillFor(const model::Space& space, const std::string& label, const model::DisplayInfo& info,
             const store::Map& names, const store::Map& colours) {
    const std::string* name = lookUp(names, space.key);
    if (name && name->empty()) name = nullptr;
    const std::string* colour = lookUp(colours, space.key);
    Pill pill;
    pill.text = name ? *name : colour ? space.title : label;
    pill.colour = colour ? *colour : "grey";
    pill.current = space.key == info.currentKey;
    pill.plain = !name && !colour;
    return pill;
}

}  // namespace

std::optional<SlimLayout> slimLayout(const platform::Rect& bar,
                                     const std::vector<std::string>& labels,
                                     const model::DisplayInfo& info, const store::Map& names,
                                     const store::Map& colours, platform::UserDefaults& defaults,
                                     platform::Drawing& drawing) {
    if (labels.empty() || labels.size() != info.spaces.size()) return std::nullopt;

    std::vector<double> slots;
    for (auto& label : labels)
        slots.push_back(drawing.measure(label, measuringFont).width + textAllowance);
    double total = std::accumulate(slots.begin(), slots.end(), 0.0);
    if (!(bar.width - sideReserve > total)) return std::nullopt;

    double line = bar.minY() + labelLine;
    bool tab = slimStyleIsTab(defaults);
    double height = capsuleHeight(defaults);

    SlimLayout layout;
    layout.strip = tab ? platform::Rect{bar.minX(), bar.minY(), bar.width, tabStripHeight}
                       : platform::Rect{bar.minX(), line - height / 2 - capsuleStripMargin,
                                        bar.width, height + 2 * capsuleStripMargin};
    double centreY = line - layout.strip.minY();
    double groupLeft = (bar.width - total) / 2;

    double x = groupLeft;
    for (std::size_t i = 0; i < labels.size(); ++i) {
        auto pill = pillFor(info.spaces[i], labels[i], info, names, colours);
        pill.center = {x + slots[i] / 2, centreY};
        pill.maxWidth = slots[i] - pillWidthInset;
        layout.pills.push_back(std::move(pill));
        x += slots[i];
    }

    layout.band = tab ? platform::Rect{groupLeft - tabBandSideOverhang, -tabBandAbove,
                                       total + 2 * tabBandSideOverhang,
                                       tabBandAbove + centreY + tabBandBelowLine}
                      : platform::Rect{groupLeft - capsuleBandSideMargin, centreY - height / 2,
                                       total + 2 * capsuleBandSideMargin, height};
    return layout;
}

}  // namespace labels

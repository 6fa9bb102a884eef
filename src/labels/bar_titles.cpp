/*
 * Reads the titles in a collapsed spaces bar and matches them to displays. spacesBarTitles walks
 * from the WindowManager application through its "mc.display" children to each list of spaces;
 * labelsFromTitles later picks a list for one display, using only the number of spaces and the
 * order of displays, because the lists carry no display identifier.
 */
#include "labels/bar_titles.h"

#include <algorithm>
#include <optional>

#include "labels/ax_attributes.h"

namespace labels {

namespace {

using platform::Accessibility;
using platform::AXElementRef;
using platform::Value;

// The first direct child with this identifier; the bar's parts sit at fixed depths, so it
// never looks further down.
std::optional<AXElementRef> child(Accessibility& ax, const AXElementRef& element,
                                  const std::string& id) {
    // A match means the candidate is an element, since stringAttribute gives nothing for other
    // values, so element() is not null here.
    for (const auto& candidate : children(ax, element))
        if (stringAttribute(ax, candidate, "AXIdentifier") == id) return *candidate.element();
    return std::nullopt;
}

std::vector<std::string> entryTitles(Accessibility& ax, const AXElementRef& list) {
    std::vector<std::string> titles;
    // A missing title becomes an empty string, which keeps positions and the length of the list in
    // step with the spaces.
    for (const auto& entry : children(ax, list))
        titles.push_back(stringAttribute(ax, entry, "AXTitle").value_or(""));
    return titles;
}

}  // namespace

std::vector<std::vector<std::string>> spacesBarTitles(platform::Host& host) {
    auto& ax = host.accessibility();
    if (!ax.isProcessTrusted()) return {};
    auto windowManagers = host.workspace().runningApplications("com.apple.WindowManager");
    if (windowManagers.empty()) return {};
    AXElementRef application = ax.createApplication(windowManagers.front().processIdentifier);
    // A busy WindowManager must not hold the background queue: give up on it soon.
    ax.setMessagingTimeout(application, 0.25);

    std::vector<std::vector<std::string>> result;
    for (const auto& display : children(ax, application)) {
        if (stringAttribute(ax, display, "AXIdentifier") != "mc.display") continue;
        auto spaces = child(ax, *display.element(), "mc.spaces");
        auto list = spaces ? child(ax, *spaces, "mc.spaces.list") : std::nullopt;
        // A display element without a list adds nothing, so the result can be shorter than the
        // number of displays.
        if (list) result.push_back(entryTitles(ax, *list));
    }
    return result;
}

bool slimStyleIsTab(platform::UserDefaults& defaults) {
    return defaults.string("slimStyle") == "tab";
}

std::vector<std::string> labelsFromTitles(const std::vector<std::vector<std::string>>& titles,
                                          const std::vector<model::DisplayInfo>& displays,
                                          const model::DisplayInfo& info) {
    auto count = info.spaces.size();
    std::vector<const std::vector<std::string>*> fitting;
    for (const auto& list : titles)
        if (list.size() == count) fitting.push_back(&list);
    auto self = std::find_if(displays.begin(), displays.end(), [&](const model::DisplayInfo& d) {
        return d.identifier == info.identifier;
    });
    // Counts the displays with as many spaces that come before this one. With displays of 3, 5 and
    // 3 spaces, the last has rank 1 and takes the second list of length 3.
    auto rank = static_cast<std::size_t>(std::count_if(
        displays.begin(), self,
        [&](const model::DisplayInfo& display) { return display.spaces.size() == count; }));
    if (fitting.size() == 1) return *fitting.front();
    // A rank beyond the lists found falls through to the default titles.
    if (rank < fitting.size()) return *fitting[rank];

    bool onlyDesktops = !info.spaces.empty() &&
                        std::all_of(info.spaces.begin(), info.spaces.end(),
                                    [](const model::Space& space) { return space.isDesktop; });
    // With a space that is no desktop among them, no labels are given.
    if (!onlyDesktops) return {};
    std::vector<std::string> defaultTitles;
    for (const auto& space : info.spaces) defaultTitles.push_back(space.title);
    return defaultTitles;
}

}  // namespace labels

/*
 * Joins the displays' spaces with the stored names and colours by space key. Displays and spaces
 * keep the order they are given in, and map entries whose key matches no space are left out.
 */
#include "app/listing.h"

namespace app {

namespace {

std::optional<std::string> entry(const store::Map& map, const std::string& key) {
    auto found = map.find(key);
    // A missing key gives nullopt while an empty stored string is returned as it is, so callers
    // can tell them apart.
    if (found == map.end()) return std::nullopt;
    return found->second;
}

}  // namespace

std::vector<ListedDisplay> listing(const std::vector<model::DisplayInfo>& displays,
                                   const store::Map& names, const store::Map& colours) {
    std::vector<ListedDisplay> listed;
    for (auto& display : displays) {
        auto& shown = listed.emplace_back(ListedDisplay{display.identifier, {}});
        for (auto& space : display.spaces)
            shown.spaces.push_back({space, entry(names, space.key), entry(colours, space.key),
                                    space.key == display.currentKey});
    }
    return listed;
}

std::string listedTitle(const model::Space& space) {
    return space.isDesktop ? space.title : "Full screen (" + space.title + ")";
}

}  // namespace app

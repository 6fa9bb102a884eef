/*
 * Turns the listing into JSON values, spaces nested in their displays, and JSON values into text.
 * Building and printing are separate, so a caller can wrap or compare the values before choosing
 * an indent.
 */
#include "app/desktops_json.h"

namespace app {

OrderedJson spaceJson(const ListedSpace& listed) {
    auto& space = listed.space;
    // An empty stored name counts as none here, so "name" is null and "label" falls back to the
    // title.
    bool named = listed.name && !listed.name->empty();
    auto title = listedTitle(space);
    OrderedJson json;
    json["number"] = space.number;
    json["key"] = space.key;
    json["kind"] = space.isDesktop ? "desktop" : "fullscreen";
    json["title"] = title;
    // A default-built OrderedJson is null, which keeps the key present.
    json["name"] = named ? OrderedJson(*listed.name) : OrderedJson();
    json["colour"] = listed.colour ? OrderedJson(*listed.colour) : OrderedJson();
    json["label"] = named ? *listed.name : title;
    json["current"] = listed.current;
    return json;
}

OrderedJson displaysJson(const std::vector<ListedDisplay>& displays) {
    auto json = OrderedJson::array();
    for (auto& display : displays) {
        auto spaces = OrderedJson::array();
        for (auto& listed : display.spaces) spaces.push_back(spaceJson(listed));
        OrderedJson entry;
        entry["id"] = display.identifier;
        entry["spaces"] = std::move(spaces);
        json.push_back(std::move(entry));
    }
    return json;
}

std::string jsonText(const OrderedJson& json, int indent) {
    return json.dump(indent, ' ', false, OrderedJson::error_handler_t::replace);
}

}  // namespace app

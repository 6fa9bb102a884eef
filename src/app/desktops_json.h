#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/listing.h"

namespace app {

// Members keep the order they are written in: scripts and people read the keys in a fixed order.
using OrderedJson = nlohmann::ordered_json;

// {"number", "key", "kind", "title", "name", "colour", "label", "current"}: "kind" is "desktop"
// or "fullscreen"; "name" is null for no name or an empty one, "colour" null for no colour;
// "label" is the name when there is one, else the title.
OrderedJson spaceJson(const ListedSpace& listed);

// [{"id", "spaces": [...]}, ...] in listing order.
OrderedJson displaysJson(const std::vector<ListedDisplay>& displays);

// The JSON text; `indent` below 0 gives one line. Bytes that are not UTF-8 become U+FFFD
// instead of failing the whole document.
std::string jsonText(const OrderedJson& json, int indent = -1);

}  // namespace app

#pragma once

#include <nlohmann/json.hpp>
#include <optional>

#include "platform/value.h"

namespace sim {

// How a JSON object that is not a tagged point or size is read: as a dictionary in raw
// answers, as an accessibility element inside an accessibility tree.
using ObjectReader = platform::Value (*)(const nlohmann::json& object);

platform::Value dictionaryFromJson(const nlohmann::json& object);

// The world file's mapping: integers and reals stay apart ("1" an integer, "1.0" and "1e0"
// reals), {"$point": [x, y]} and {"$size": [w, h]} become accessibility values.
platform::Value valueFromJson(const nlohmann::json& json,
                              ObjectReader readObject = dictionaryFromJson);

// The reverse mapping, for files the host keeps (user defaults). Accessibility values and
// elements have no place in such a file: absent.
std::optional<nlohmann::json> jsonFromValue(const platform::Value& value);

// The object has exactly one member, with this name.
bool isTagged(const nlohmann::json& json, const char* tag);

}  // namespace sim

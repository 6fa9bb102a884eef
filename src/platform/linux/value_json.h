#pragma once

#include <cstddef>
#include <nlohmann/json.hpp>
#include <optional>

#include "platform/value.h"

namespace linuxhost {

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

// Outside files nest as deep as their writer liked, but the conversions above recurse once per
// level: a document deeper than this is unreadable as a whole, the way one that is no JSON is.
inline constexpr std::size_t maxNestingDepth = 512;

// Whether arrays and objects nest more than `depth` levels; looked at without recursion.
bool nestsDeeperThan(const nlohmann::json& json, std::size_t depth);

// The object has exactly one member, with this name.
bool isTagged(const nlohmann::json& json, const char* tag);

// What an object whose one member is `tag` stands for: {"$point": [x, y]} and
// {"$size": [w, h]}, with two numbers ("NaN", "Infinity" or "-Infinity" for what JSON cannot
// write), are accessibility values; anything else is no geometry.
std::optional<platform::Value> geometryFromTag(const std::string& tag,
                                               const platform::Value& member);

}  // namespace linuxhost

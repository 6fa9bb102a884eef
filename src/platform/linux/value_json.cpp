/*
 * Converts between parsed JSON and the platform's dynamic values, recursing once or more per level
 * of nesting. On the way in, an object is first tried as a tagged point or size and otherwise
 * handed to the caller's reader, which the recursion passes down through arrays. On the way out, a
 * single member without a JSON form makes the whole result absent. The conversions do not measure
 * depth themselves, so a caller with input of unknown depth has to ask nestsDeeperThan first.
 */
#include "platform/linux/value_json.h"

#include <limits>
#include <utility>
#include <vector>

namespace linuxhost {

using nlohmann::json;
using platform::Value;

bool isTagged(const json& j, const char* tag) {
    return j.is_object() && j.size() == 1 && j.contains(tag);
}

bool nestsDeeperThan(const json& j, std::size_t depth) {
    // Each entry pairs a node with the number of containers around it; the pointers hold because
    // the document is not changed meanwhile.
    std::vector<std::pair<const json*, std::size_t>> pending{{&j, 0}};
    while (!pending.empty()) {
        auto [node, level] = pending.back();
        pending.pop_back();
        if (!node->is_structured()) continue;
        // With depth 1, [5] passes, but the inner array of [[5]] is met at level 1 and ends the
        // search, even if it is empty.
        if (level == depth) return true;
        for (auto& child : *node) pending.emplace_back(&child, level + 1);
    }
    return false;
}

namespace {

// A coordinate of a point or size: a number, or one of the texts that stand for what JSON
// cannot write, since the platform's values can hold them.
std::optional<double> coordinate(const Value& value) {
    if (auto number = value.number()) return number;
    auto text = value.string();
    if (!text) return std::nullopt;
    if (*text == "NaN") return std::numeric_limits<double>::quiet_NaN();
    if (*text == "Infinity") return std::numeric_limits<double>::infinity();
    if (*text == "-Infinity") return -std::numeric_limits<double>::infinity();
    return std::nullopt;
}

// [a, b] with two coordinates.
std::optional<std::pair<double, double>> numberPair(const Value& value) {
    auto array = value.array();
    if (!array || array->size() != 2) return std::nullopt;
    auto a = coordinate((*array)[0]), b = coordinate((*array)[1]);
    if (!a || !b) return std::nullopt;
    return std::pair{*a, *b};
}

std::optional<Value> taggedGeometry(const json& j) {
    if (!j.is_object() || j.size() != 1) return std::nullopt;
    auto member = j.begin();
    if (member.key() != "$point" && member.key() != "$size") return std::nullopt;
    // The member is read with the default reader, whatever reader the caller chose for other
    // objects.
    return geometryFromTag(member.key(), valueFromJson(*member));
}

}  // namespace

std::optional<Value> geometryFromTag(const std::string& tag, const Value& member) {
    if (tag == "$point")
        if (auto p = numberPair(member))
            return Value(platform::AXPointValue{{p->first, p->second}});
    if (tag == "$size")
        if (auto s = numberPair(member)) return Value(platform::AXSizeValue{{s->first, s->second}});
    return std::nullopt;
}

Value dictionaryFromJson(const json& object) {
    Value::Dictionary dictionary;
    for (auto& [key, member] : object.items()) dictionary.emplace(key, valueFromJson(member));
    return Value(std::move(dictionary));
}

Value valueFromJson(const json& j, ObjectReader readObject) {
    switch (j.type()) {
        case json::value_t::boolean:
            return Value(j.get<bool>());
        case json::value_t::number_integer:
            return Value(j.get<std::int64_t>());
        case json::value_t::number_unsigned: {
            // Beyond the signed range the platform's number object holds a real.
            auto u = j.get<std::uint64_t>();
            // 9223372036854775807 still becomes an integer; 9223372036854775808 becomes a real.
            // The parser stores non-negative whole numbers as unsigned, so a plain 5 comes through
            // here too.
            if (u <= static_cast<std::uint64_t>(INT64_MAX))
                return Value(static_cast<std::int64_t>(u));
            return Value(static_cast<double>(u));
        }
        case json::value_t::number_float:
            return Value(j.get<double>());
        case json::value_t::string:
            return Value(j.get<std::string>());
        case json::value_t::array: {
            Value::Array array;
            array.reserve(j.size());
            for (auto& item : j) array.push_back(valueFromJson(item, readObject));
            return Value(std::move(array));
        }
        case json::value_t::object:
            // A tag alone is not enough: {"$point": [1]} has no pair of coordinates, so it goes to
            // readObject like an ordinary object.
            if (auto geometry = taggedGeometry(j)) return *geometry;
            return readObject(j);
        default:
            // JSON null ends here, as do the library's binary and discarded kinds.
            return Value();
    }
}

std::optional<json> jsonFromValue(const Value& value) {
    if (value.isNull()) return json(nullptr);
    if (auto b = value.boolean()) return json(*b);
    // The stored kind is asked for, so that 1 and 1.0 remain distinct when written.
    if (value.isInteger()) return json(*value.integer());
    if (value.isReal()) return json(*value.number());
    if (auto s = value.string()) return json(*s);
    if (auto a = value.array()) {
        // Begun as an array because a default json is null, and an empty array would then be
        // written as null instead of [].
        json out = json::array();
        for (auto& item : *a) {
            auto converted = jsonFromValue(item);
            if (!converted) return std::nullopt;
            out.push_back(std::move(*converted));
        }
        return out;
    }
    if (auto d = value.dictionary()) {
        json out = json::object();
        for (auto& [key, member] : *d) {
            auto converted = jsonFromValue(member);
            if (!converted) return std::nullopt;
            out[key] = std::move(*converted);
        }
        return out;
    }
    return std::nullopt;
}

}  // namespace linuxhost

/*
 * Builds elements from world JSON by mutual recursion: treeFromJson() reads each member through
 * answerFromJson(), and valueFromJson() gets elementFromJson() as the way back into treeFromJson()
 * for nested elements.
 */
#include "platform/sim/ax_tree.h"

#include "platform/accessibility.h"
#include "platform/linux/value_json.h"

namespace sim {

using nlohmann::json;

namespace {

platform::Value elementFromJson(const json& object) {
    return platform::Value(treeFromJson(object));
}

// {"$slow": seconds} alone, or with "value".
bool isSlow(const json& j) {
    if (!j.is_object() || !j.contains("$slow") || !j["$slow"].is_number()) return false;
    return j.size() == 1 || (j.size() == 2 && j.contains("value"));
}

AXAnswer answerFromJson(const json& j) {
    // An "$error" that is not an integer is not taken as an error and falls through to the checks
    // below.
    if (linuxhost::isTagged(j, "$error") && j["$error"].is_number_integer())
        return AXAnswer{{}, j["$error"].get<int>(), 0};
    if (isSlow(j)) {
        // A slow answer without a value has nothing to give once it arrives.
        AXAnswer answer = j.contains("value") ? answerFromJson(j["value"])
                                              : AXAnswer{{}, platform::kAXErrorNoValue, 0};
        // Added, not assigned, so nested delays sum: a "$slow" of 2 around a "$slow" of 1 gives 3
        // seconds. A negative delay counts as 0.
        answer.delaySeconds += std::max(0.0, j["$slow"].get<double>());
        return answer;
    }
    return AXAnswer{linuxhost::valueFromJson(j, elementFromJson), 0, 0};
}

}  // namespace

platform::AXElementRef treeFromJson(const json& object) {
    std::map<std::string, AXAnswer> attributes;
    for (auto& [name, value] : object.items()) attributes.emplace(name, answerFromJson(value));
    return std::make_shared<TreeElement>(std::move(attributes));
}

}  // namespace sim

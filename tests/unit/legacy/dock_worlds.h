#pragma once

#include <nlohmann/json.hpp>
#include <string>

// Pieces of the Dock's accessibility tree, as a legacy machine publishes Mission Control.
namespace dock_worlds {

using nlohmann::json;

inline json item(double x, double y, double w, double h, json title) {
    return {{"AXRole", "AXButton"},
            {"AXPosition", {{"$point", {x, y}}}},
            {"AXSize", {{"$size", {w, h}}}},
            {"AXTitle", std::move(title)}};
}

// A spaces list; with a frame when `frame` is [x, y, w, h].
inline json list(json items, json frame = nullptr) {
    json list = {
        {"AXRole", "AXList"}, {"AXIdentifier", "mc.spaces.list"}, {"AXChildren", std::move(items)}};
    if (frame.is_array()) {
        list["AXPosition"] = {{"$point", {frame[0], frame[1]}}};
        list["AXSize"] = {{"$size", {frame[2], frame[3]}}};
    }
    return list;
}

inline json group(const std::string& identifier, json children) {
    return {
        {"AXRole", "AXGroup"}, {"AXIdentifier", identifier}, {"AXChildren", std::move(children)}};
}

// `element` wrapped in `levels` anonymous groups.
inline json nested(int levels, json element) {
    // Built step by step: clang and g++ read a brace list holding the element being replaced
    // differently.
    for (int i = 0; i < levels; ++i) {
        json parent = {{"AXRole", "AXGroup"}, {"AXChildren", json::array()}};
        parent["AXChildren"].push_back(std::move(element));
        element = std::move(parent);
    }
    return element;
}

// A world whose Dock (or, given the bundle identifier, another process) shows these top-level
// children.
inline json dockWorld(json children, bool trusted = true,
                      const std::string& bundle = "com.apple.dock") {
    return {{"accessibilityTrusted", trusted},
            {"runningApplications",
             {{{"pid", 300}, {"bundleIdentifier", "com.apple.finder"}},
              {{"pid", 500},
               {"bundleIdentifier", bundle},
               {"localizedName", "Dock"},
               {"accessibility",
                {{"AXRole", "AXApplication"}, {"AXChildren", std::move(children)}}}}}}};
}

}  // namespace dock_worlds

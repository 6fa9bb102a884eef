/*
 * Formats the diagnostic text for a drawn bar: one function describes what was drawn, the other
 * where its window sits in the window list. Both build their bracketed lists through quotedList.
 */
#include "legacy/draw_line.h"

#include <algorithm>

#include "legacy/report_text.h"

namespace legacy {

namespace {

// The separator goes before each text but the first: 10 and 20 become ["10", "20"], and no texts
// give [].
std::string quotedList(const std::vector<std::string>& texts) {
    std::string list = "[";
    for (std::size_t i = 0; i < texts.size(); ++i)
        list += (i > 0 ? ", \"" : "\"") + texts[i] + "\"";
    return list + "]";
}

}  // namespace

std::string drawLine(const DrawnBar& drawn) {
    std::vector<std::string> items, centres;
    for (const auto& item : drawn.items) items.push_back(rectText(item));
    for (const auto& pill : drawn.pills) centres.push_back(wholeText(pill.center.x));
    return std::string("draw ") + (drawn.slim ? "slim" : "full") + " items=" + quotedList(items) +
           " strip=" + rectText(drawn.window) + " pills=" + quotedList(centres) +
           " window=" + std::to_string(drawn.windowNumber) +
           " visible=" + (drawn.visible ? "true" : "false");
}

std::string windowOrder(const std::optional<platform::Value>& windowList,
                        std::int64_t windowNumber) {
    if (!windowList || !windowList->array()) return "order=?";
    const auto& windows = *windowList->array();
    // One entry that is not a dictionary makes the whole order unreadable; this check comes before
    // the loop looks up keys in the entries.
    if (!std::all_of(windows.begin(), windows.end(),
                     [](const platform::Value& w) { return w.dictionary(); }))
        return "order=?";
    std::string mine = "not-listed";
    std::vector<std::string> dock;
    for (std::size_t i = 0; i < windows.size(); ++i) {
        const auto& window = windows[i];
        // The first match fixes the position, which counts every window in the list, not just the
        // Dock's.
        if (mine == "not-listed" && window["kCGWindowNumber"].integer() == windowNumber)
            mine = std::to_string(i);
        auto layer = window["kCGWindowLayer"].integer();
        auto owner = window["kCGWindowOwnerName"].string();
        // Dock windows on layer 0 or below, or without a readable layer, are left out.
        if (owner && *owner == "Dock" && layer && *layer > 0)
            dock.push_back(std::to_string(i) + ":layer" + std::to_string(*layer));
    }
    return "order(front=0) mine=" + mine + " dock=" + quotedList(dock);
}

}  // namespace legacy

/*
 * Turns one menu item into the property map a panel reads. itemProperties drives the work:
 * shownTitle splits the title into text and dot colour, escapedLabel and shortcut translate the
 * text and the key, and the caller's DotIcon supplies the image bytes. Nothing here keeps state
 * between calls.
 */
#include "platform/x11/tray/menu_item_properties.h"

#include <utility>

namespace x11 {

namespace {

constexpr char dotGlyph[] = "\u25CF";

// The run must hold the glyph alone and carry a colour; a dot that shares its run with text stays
// ordinary text.
bool isDot(const platform::TextRun& run) {
    return run.foreground && run.text == dotGlyph;
}

}  // namespace

ShownTitle shownTitle(const platform::MenuItem& item) {
    if (!item.attributedTitle) return {item.title, std::nullopt};
    const auto& runs = item.attributedTitle->runs;
    if (runs.empty() || !isDot(runs.front()))
        return {item.attributedTitle->plainText(), std::nullopt};
    std::string text;
    for (auto run = runs.begin() + 1; run != runs.end(); ++run) text += run->text;
    // When only spaces follow the dot, the search gives npos and erase clears the whole text, so
    // the item gets an icon but no label.
    text.erase(0, text.find_first_not_of(' '));
    return {std::move(text), runs.front().foreground};
}

std::string escapedLabel(const std::string& text) {
    std::string label;
    label.reserve(text.size());
    for (char c : text) {
        label += c;
        if (c == '_') label += '_';
    }
    return label;
}

std::vector<std::vector<std::string>> shortcut(const std::string& keyEquivalent) {
    if (keyEquivalent.size() != 1) return {};
    char key = keyEquivalent[0];
    if ((key >= 'a' && key <= 'z') || (key >= '0' && key <= '9'))
        return {{"Control", std::string(1, key)}};
    // "K" gives Control, Shift, "k": the case moves into the modifier.
    if (key >= 'A' && key <= 'Z')
        return {{"Control", "Shift", std::string(1, static_cast<char>(key - 'A' + 'a'))}};
    return {};
}

MenuProperties itemProperties(const platform::MenuItem& item, const DotIcon& dotIcon) {
    // A separator carries its type alone, whatever else the item has set.
    if (item.separator) return {{"type", std::string("separator")}};
    MenuProperties properties;
    auto title = shownTitle(item);
    if (!title.text.empty()) properties["label"] = escapedLabel(title.text);
    if (title.dot) {
        auto png = dotIcon(*title.dot);
        if (!png.empty()) properties["icon-data"] = std::move(png);
    }
    if (!item.enabled) properties["enabled"] = false;
    if (item.stateOn) {
        properties["toggle-type"] = std::string("checkmark");
        properties["toggle-state"] = std::int32_t{1};
    }
    if (item.submenu) properties["children-display"] = std::string("submenu");
    auto keys = shortcut(item.keyEquivalent);
    if (!keys.empty()) properties["shortcut"] = std::move(keys);
    return properties;
}

MenuProperties rootProperties() {
    return {{"children-display", std::string("submenu")}};
}

}  // namespace x11

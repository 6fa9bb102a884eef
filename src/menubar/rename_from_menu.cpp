#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "menubar/palette.h"
#include "menubar/permission_prompts.h"
#include "menubar/rename_dialog.h"
#include "menubar/status_menu.h"

namespace menubar {
namespace {

constexpr double fieldHeight = 24;

struct RenameTexts {
    std::string title;
    std::string info;
};

RenameTexts renameTexts(const model::Space& space) {
    const auto& title = space.title;
    if (space.isDesktop) {
        return {"Name for " + title,
                "The name and color show in Mission Control. Leave the name empty to go back to "
                "\"" +
                    title + "\"."};
    }
    return {"Name for " + title + " in full screen",
            "The name and color show whenever " + title +
                " is full screen. Leave the name empty to go back to the app's own label."};
}

std::optional<model::Space> spaceWithKey(const std::vector<model::DisplayInfo>& displays,
                                         const std::string& key) {
    for (auto& display : displays) {
        for (auto& space : display.spaces) {
            if (space.key == key) return space;
        }
    }
    return std::nullopt;
}

// White space and line breaks as the platform counts them: the Unicode separators, the ASCII
// controls from tab to carriage return, and the next-line character.
bool isWhiteSpaceOrLineBreak(char32_t c) {
    return c == U' ' || (c >= U'\t' && c <= U'\r') || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F ||
           c == 0x205F || c == 0x3000;
}

// The code point that starts at `at` and its length in bytes; a broken sequence reads as one
// byte that is not white space.
std::pair<char32_t, std::size_t> codePointAt(std::string_view text, std::size_t at) {
    auto byte = static_cast<unsigned char>(text[at]);
    std::size_t length = byte < 0x80    ? 1
                         : byte >= 0xF0 ? 4
                         : byte >= 0xE0 ? 3
                         : byte >= 0xC0 ? 2
                                        : 0;
    if (length == 0 || at + length > text.size()) return {0xFFFD, 1};
    if (length == 1) return {byte, 1};
    char32_t c = byte & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        auto next = static_cast<unsigned char>(text[at + i]);
        if ((next & 0xC0) != 0x80) return {0xFFFD, 1};
        c = (c << 6) | (next & 0x3F);
    }
    return {c, length};
}

std::string trimmed(std::string_view text) {
    // Start of each code point, so the end can be trimmed code point by code point too.
    std::vector<std::pair<std::size_t, char32_t>> points;
    for (std::size_t at = 0; at < text.size();) {
        auto [c, length] = codePointAt(text, at);
        points.emplace_back(at, c);
        at += length;
    }
    std::size_t first = 0, last = points.size();
    while (first < last && isWhiteSpaceOrLineBreak(points[first].second)) ++first;
    while (last > first && isWhiteSpaceOrLineBreak(points[last - 1].second)) --last;
    if (first == last) return {};
    std::size_t begin = points[first].first;
    std::size_t end = last < points.size() ? points[last].first : text.size();
    return std::string(text.substr(begin, end - begin));
}

}  // namespace

void StatusMenu::renameFromMenu(const platform::MenuItem& item) {
    auto* represented = std::get_if<std::string>(&item.representedObject);
    if (!represented) return;
    // The item belongs to a menu that may be rebuilt while the dialog runs.
    const std::string key = *represented;
    const auto& desktops = context_.desktops();
    auto space = spaceWithKey(desktops.displays, key);
    if (!space) return;
    host_.application().activateIgnoringOtherApps();

    auto texts = renameTexts(*space);
    auto storedColour = desktops.colours.find(key);
    auto picker = std::make_shared<SwatchPickerView>(storedColour == desktops.colours.end()
                                                         ? std::string(defaultColourId)
                                                         : storedColour->second);
    auto field = host_.ui().makeTextField();
    field->frame = {0, 0, picker->frame.width, fieldHeight};
    auto storedName = desktops.names.find(key);
    if (storedName != desktops.names.end()) field->setText(storedName->second);
    field->setPlaceholder("For example: Email");
    if (!RenameBox::run(host_, texts.title, texts.info, field, picker)) return;

    // What the user typed, as the field holds it. Both files are written on every save, each
    // read afresh so another writer's entries stay.
    auto name = trimmed(field->text());
    store_.update(store_.url(), [&](store::Map& map) {
        if (name.empty()) {
            map.erase(key);
        } else {
            map[key] = name;
        }
    });
    auto colour = picker->selected();
    store_.update(store_.colourURL(), [&](store::Map& map) { setColourEntry(map, key, colour); });
    context_.refresh();

    // The new name cannot show in Mission Control yet: say why, once per run.
    if (legacyPermissionMissing(context_.legacyActive(), host_) && !explainedAfterRename_) {
        explainedAfterRename_ = true;
        explainPermission();
    }
}

}  // namespace menubar

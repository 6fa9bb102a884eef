/*
 * Finds swatches by exact id in the constant palette and turns them into menu titles and colour
 * map entries, with grey standing for no colour.
 */
#include "menubar/palette.h"

namespace menubar {

std::vector<std::string> paletteIds() {
    std::vector<std::string> ids;
    for (auto& swatch : palette) ids.emplace_back(swatch.id);
    return ids;
}

platform::Colour tagColour(std::optional<std::string_view> id) {
    if (id) {
        for (auto& swatch : palette)
            if (swatch.id == *id) return swatch.color;
    }
    return palette.front().color;
}

platform::AttributedString dotTitle(std::string_view text, std::optional<std::string_view> colour,
                                    const platform::Font& menuFont) {
    // The absent case is tested first, so an empty optional is never dereferenced.
    auto dotColour =
        !colour || *colour == "grey" ? platform::Colour::white(0.5) : tagColour(colour);
    platform::TextRun dot{"\u25CF", platform::Font{menuFont.pointSize + 3}, dotColour, -1.0};
    platform::TextRun label{"  " + std::string(text), menuFont, std::nullopt, std::nullopt};
    return {{std::move(dot), std::move(label)}};
}

void setColourEntry(std::map<std::string, std::string>& colours, const std::string& key,
                    std::string_view id) {
    // Erasing a key that has no entry does nothing; other ids are stored without a check against
    // the palette.
    if (id == defaultColourId)
        colours.erase(key);
    else
        colours[key] = std::string(id);
}

}  // namespace menubar

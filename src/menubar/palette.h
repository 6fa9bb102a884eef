#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text.h"

namespace menubar {

// One palette colour: `id` is what the colours file stores and the command line accepts,
// `label` what the user reads.
struct Swatch {
    std::string_view id;
    std::string_view label;
    platform::Colour color;
};

namespace detail {
constexpr platform::Colour sRGB(int red, int green, int blue) {
    return {red / 255.0, green / 255.0, blue / 255.0, 1.0};
}
}  // namespace detail

// Fixed at compile time, so every mode of the program sees it from the first instruction.
// Grey comes first: it is the default and every fallback's colour.
inline constexpr std::array<Swatch, 9> palette{{
    {"grey", "Gray", detail::sRGB(43, 43, 45)},
    {"red", "Red", detail::sRGB(201, 48, 44)},
    {"orange", "Orange", detail::sRGB(204, 106, 10)},
    {"gold", "Gold", detail::sRGB(166, 124, 0)},
    {"green", "Green", detail::sRGB(35, 134, 63)},
    {"teal", "Teal", detail::sRGB(11, 133, 133)},
    {"blue", "Blue", detail::sRGB(31, 111, 235)},
    {"purple", "Purple", detail::sRGB(122, 73, 214)},
    {"pink", "Pink", detail::sRGB(201, 56, 143)},
}};

// The default colour, the palette's first: a space with no colour entry has it.
inline constexpr std::string_view defaultColourId = palette[0].id;

// Records `id` as the colour of `key` in a colours map. The default colour is what a missing
// entry means, so it removes the entry instead of being stored.
void setColourEntry(std::map<std::string, std::string>& colours, const std::string& key,
                    std::string_view id);

// The ids in palette order.
std::vector<std::string> paletteIds();

// The colour of the swatch with exactly this id; grey for an absent or unknown id.
platform::Colour tagColour(std::optional<std::string_view> id);

// A menu title: a coloured dot, two spaces, then `text` in the menu font. An absent or grey
// colour shows a mid grey lighter than the palette's grey; an unknown id shows the palette's.
platform::AttributedString dotTitle(std::string_view text, std::optional<std::string_view> colour,
                                    const platform::Font& menuFont);

}  // namespace menubar

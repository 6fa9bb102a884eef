#pragma once

#include <optional>
#include <string>
#include <vector>

namespace platform {

// An sRGB colour.
struct Colour {
    double red = 0;
    double green = 0;
    double blue = 0;
    double alpha = 1;

    static constexpr Colour white(double level, double alpha = 1) {
        return {level, level, level, alpha};
    }
    friend bool operator==(const Colour&, const Colour&) = default;
};

enum class FontWeight { regular, medium, semibold, bold };

// The system font at a size and weight. The menu font is the system font at the menu's size.
struct Font {
    double pointSize = 13;
    FontWeight weight = FontWeight::regular;
    friend bool operator==(const Font&, const Font&) = default;
};

// One run of an attributed string: text with the attributes set on it. An attribute left
// unset takes the default of whatever shows the text (the menu's text colour, say).
struct TextRun {
    std::string text;
    std::optional<Font> font = {};
    std::optional<Colour> foreground = {};
    std::optional<double> baselineOffset = {};
    // Extra space after each character, in points; negative pulls the characters together.
    std::optional<double> kerning = {};
    friend bool operator==(const TextRun&, const TextRun&) = default;
};

struct AttributedString {
    std::vector<TextRun> runs;

    std::string plainText() const {
        std::string text;
        for (auto& run : runs) text += run.text;
        return text;
    }
    friend bool operator==(const AttributedString&, const AttributedString&) = default;
};

}  // namespace platform

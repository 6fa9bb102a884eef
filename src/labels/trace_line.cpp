#include "labels/trace_line.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace labels {

namespace {

// The shortest text that reads back as the same number, with at least one fraction digit, as
// the platform writes the parts of rectangles and points.
std::string decimal(double value) {
    char buffer[32];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    std::string text(buffer, end);
    if (std::isfinite(value) && text.find_first_of(".e") == std::string::npos) text += ".0";
    return text;
}

// Truncated toward zero; printed rather than cast, since the window server may report any
// magnitude.
std::string whole(double value) {
    char buffer[400];
    std::snprintf(buffer, sizeof buffer, "%.0f", std::trunc(value) + 0.0);
    return buffer;
}

}  // namespace

std::string traceLine(const BarScan& candidate, platform::Point mouse) {
    auto& bar = candidate.bar;
    std::string line = candidate.items.empty() ? "slim=true" : "slim=false";
    line += " bar=(" + decimal(bar.x) + ", " + decimal(bar.y) + ", " + decimal(bar.width) + ", " +
            decimal(bar.height) + ")";
    line += " items=[";
    for (std::size_t i = 0; i < candidate.items.size(); ++i) {
        auto& item = candidate.items[i];
        if (i > 0) line += ", ";
        line += '"' + whole(item.x) + "," + whole(item.y) + " " + whole(item.width) + "x" +
                whole(item.height) + '"';
    }
    line += "] mouse=(" + decimal(mouse.x) + ", " + decimal(mouse.y) + ")";
    return line;
}

}  // namespace labels

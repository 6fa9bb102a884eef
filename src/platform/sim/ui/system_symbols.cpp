/*
 * Looks a symbol name up in a small table of sizes and drawing functions and wraps the match in a
 * new DrawnImage, so naming or describing one result leaves earlier ones alone. A further symbol
 * needs a drawing function and a table entry.
 */
#include "platform/sim/ui/system_symbols.h"

#include <map>

namespace sim {

namespace {

struct Symbol {
    platform::Size size;
    platform::DrawnImage::Handler draw;
};

// A black warning triangle with a white exclamation mark, at the menu bar's symbol size.
void drawWarningTriangle(platform::GraphicsContext& context) {
    // Coordinates run y downward in a 17 by 15 box: apex at 0.5, base at 14.5. The white shapes
    // follow so that they land on top.
    context.fill(platform::Path::polygon({{8.5, 0.5}, {16.5, 14.5}, {0.5, 14.5}}),
                 platform::Colour::white(0));
    context.fill(platform::Path::roundedRect({7.6, 4.5, 1.8, 6}, 0.9, 0.9),
                 platform::Colour::white(1));
    context.fill(platform::Path::oval({7.6, 11.4, 1.8, 1.8}), platform::Colour::white(1));
}

const std::map<std::string, Symbol>& knownSymbols() {
    static const std::map<std::string, Symbol> symbols{
        {"exclamationmark.triangle.fill", {{17, 15}, drawWarningTriangle}},
    };
    return symbols;
}

}  // namespace

std::shared_ptr<platform::Image> systemSymbol(const std::string& name,
                                              const std::string& accessibilityDescription) {
    auto known = knownSymbols().find(name);
    if (known == knownSymbols().end()) return nullptr;
    auto image = std::make_shared<platform::DrawnImage>(known->second.size, known->second.draw);
    image->setName(name);
    image->setAccessibilityDescription(accessibilityDescription);
    // Symbols are masks, as the platform's are.
    image->setTemplate(true);
    return image;
}

}  // namespace sim

#include "platform/sim/ui/sim_ui.h"

namespace sim {

namespace {

// One line per item, as the program prints its menu: "---" for a separator, else a check mark
// or a space for the item's state, a space and the plain title.
std::vector<std::string> menuLines(const platform::Menu& menu) {
    std::vector<std::string> lines;
    for (auto& item : menu.items)
        lines.push_back(item.separator ? "---" : (item.stateOn ? "✓ " : "  ") + item.title);
    return lines;
}

}  // namespace

void SimUI::popUpMenu(platform::Menu& menu, platform::Point screenPoint) {
    if (menu.needsUpdate) menu.needsUpdate(menu);
    recorder_.recordEvent("popUpMenu",
                          {{"point", {screenPoint.x, screenPoint.y}}, {"lines", menuLines(menu)}});
    // Nothing is ever chosen here: the menu tracks until the program cancels it.
    menus_.run(nullptr, 0);
}

}  // namespace sim

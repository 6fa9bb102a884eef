/*
 * Turns one menu item into text; a separator's title and state are ignored.
 */
#include "menubar/line.h"

namespace menubar {

std::string line(const platform::MenuItem& item) {
    if (item.separator) return "---";
    return (item.stateOn ? "\u2713 " : "  ") + item.title;
}

}  // namespace menubar

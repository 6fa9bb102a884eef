#pragma once

#include <string>

#include "platform/menu.h"

namespace menubar {

// An item as one line of text, from its plain title: "---" for a separator, otherwise a check
// mark or a space for its state, a space, and the title. The command line prints menus this way.
std::string line(const platform::MenuItem& item);

}  // namespace menubar

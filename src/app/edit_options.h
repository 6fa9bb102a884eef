#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "platform/host.h"
#include "store/store.h"

namespace app {

// --set NUMBER [WORDS…] and --clear NUMBER: name a desktop given by its number, or remove its
// name. `args` starts with the option. The names go to the window manager too while they are
// shared.
int setDesktopName(platform::Host& host, store::Store& store, const std::vector<std::string>& args,
                   std::ostream& out);

// --set-key KEY WORDS…: name whatever space has KEY, current or not.
int setKeyName(platform::Host& host, store::Store& store, const std::vector<std::string>& args,
               std::ostream& out);

// --colour-key KEY ID: give KEY a palette colour; "grey" removes the entry.
int setKeyColour(store::Store& store, const std::vector<std::string>& args, std::ostream& out);

}  // namespace app

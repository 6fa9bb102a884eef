#pragma once

#include <optional>
#include <string>
#include <vector>

#include "model/space.h"
#include "store/store.h"

namespace app {

// One space as the listing options show it, with what the store holds for it.
struct ListedSpace {
    model::Space space;
    std::optional<std::string> name;    // as stored: an empty name is still a name entry
    std::optional<std::string> colour;  // the stored colour id
    bool current = false;
};

struct ListedDisplay {
    std::string identifier;
    std::vector<ListedSpace> spaces;
};

// Every display's spaces in the window server's order, each with its stored name and colour.
// --list, --json and --watch all show this one listing, so they never disagree on which spaces
// exist or in which order.
std::vector<ListedDisplay> listing(const std::vector<model::DisplayInfo>& displays,
                                   const store::Map& names, const store::Map& colours);

// The space's title as listed: the default title of a desktop, "Full screen (" + title + ")"
// for a full-screen space.
std::string listedTitle(const model::Space& space);

}  // namespace app

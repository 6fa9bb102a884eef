/*
 * Reads the displays, names and colours once each and prints them as a single document, indented
 * by two spaces.
 */
#include "app/json_option.h"

#include "app/desktops_json.h"
#include "model/read_displays.h"

namespace app {

int printDesktopsJson(platform::Host& host, const store::Store& store, std::ostream& out) {
    OrderedJson document;
    document["displays"] = displaysJson(
        listing(model::readDisplays(host), store.load(store.url()), store.load(store.colourURL())));
    out << jsonText(document, 2) << '\n';
    return 0;
}

}  // namespace app

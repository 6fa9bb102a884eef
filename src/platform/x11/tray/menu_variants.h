#pragma once

#include <glib.h>

#include <string>
#include <vector>

#include "platform/x11/tray/menu_layout.h"
#include "platform/x11/tray/menu_properties.h"

namespace x11 {

// The menu as dbusmenu sends it. Each function returns a floating GVariant for a reply or a
// signal to take.

GVariant* propertyVariant(const MenuPropertyValue& value);

// a{sv}: the properties named, or all of them when `names` is empty.
GVariant* propertiesVariant(const MenuProperties& properties,
                            const std::vector<std::string>& names);

// (ia{sv}av): the node and `depth` levels below it; all levels when negative, none at 0.
GVariant* layoutVariant(const MenuNode& node, int depth, const std::vector<std::string>& names);

}  // namespace x11

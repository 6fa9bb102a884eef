#pragma once

#include <optional>
#include <string>

#include "platform/accessibility.h"
#include "platform/value.h"

namespace labels {

// Small readers of another process's accessibility tree, shared by the slim bar's titles and
// the legacy path. Every failed read, and every value of an unexpected type, reads as absent.

// "AXChildren"; a failed read or a value that is no list gives none.
platform::Value::Array children(platform::Accessibility& ax, const platform::AXElementRef& element);

// A string attribute; anything but a string is absent.
std::optional<std::string> stringAttribute(platform::Accessibility& ax,
                                           const platform::AXElementRef& element,
                                           const std::string& attribute);
// The same for a child as "AXChildren" listed it; anything but an element has none.
std::optional<std::string> stringAttribute(platform::Accessibility& ax,
                                           const platform::Value& element,
                                           const std::string& attribute);

}  // namespace labels

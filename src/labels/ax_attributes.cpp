/*
 * Reads attributes through the accessibility interface and checks both the outcome and the type
 * before handing out a copy, so callers need no error handling of their own.
 */
#include "labels/ax_attributes.h"

namespace labels {

platform::Value::Array children(platform::Accessibility& ax,
                                const platform::AXElementRef& element) {
    auto read = ax.copyAttributeValue(element, "AXChildren");
    // Success is tested first, since read.value is dereferenced only after it.
    if (!read.succeeded() || !read.value->array()) return {};
    return *read.value->array();
}

std::optional<std::string> stringAttribute(platform::Accessibility& ax,
                                           const platform::AXElementRef& element,
                                           const std::string& attribute) {
    auto read = ax.copyAttributeValue(element, attribute);
    if (!read.succeeded() || !read.value->string()) return std::nullopt;
    return *read.value->string();
}

std::optional<std::string> stringAttribute(platform::Accessibility& ax,
                                           const platform::Value& element,
                                           const std::string& attribute) {
    const platform::AXElementRef* ref = element.element();
    // A value that is no element ends here, without a request to the other process.
    if (!ref) return std::nullopt;
    return stringAttribute(ax, *ref, attribute);
}

}  // namespace labels

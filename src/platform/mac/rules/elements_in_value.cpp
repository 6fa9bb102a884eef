/*
 * Walks a value depth first and gathers its element references into one list that the whole
 * recursion appends to; duplicates stay, and an answer without elements gives an empty list.
 */
#include "platform/mac/rules/elements_in_value.h"

namespace mac {

namespace {

void collect(const platform::Value& value, std::vector<platform::AXElementRef>& into) {
    if (const auto* element = value.element()) into.push_back(*element);
    if (const auto* array = value.array())
        for (const auto& member : *array) collect(member, into);
    // The keys are skipped; only the members are searched.
    if (const auto* dictionary = value.dictionary())
        for (const auto& [key, member] : *dictionary) collect(member, into);
}

}  // namespace

std::vector<platform::AXElementRef> elementsIn(const platform::Value& answer) {
    std::vector<platform::AXElementRef> elements;
    collect(answer, elements);
    return elements;
}

}  // namespace mac

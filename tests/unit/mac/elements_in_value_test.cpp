// Every element an accessibility answer holds is found, however deep, so that each element read
// through a bounded one is bounded too.
#include "platform/mac/rules/elements_in_value.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using platform::AXElementRef;
using platform::Value;

// Runs elementsIn over answers ranging from an empty value to nested containers and compares the
// list it returns with the elements put in. Those held in arrays and as dictionary values are
// collected in the order they are met, and the strings, numbers and points beside them are passed
// over.
TEST(ElementsInValue, FindsEveryElementAtAnyDepthInOrder) {
    // The three elements are made alike and differ only in identity, so the result must hold the
    // same pointers, not equal copies.
    AXElementRef first = std::make_shared<platform::AXElement>();
    AXElementRef second = std::make_shared<platform::AXElement>();
    AXElementRef third = std::make_shared<platform::AXElement>();
    const struct {
        const char* name;
        Value answer;
        std::vector<AXElementRef> elements;
    } cases[] = {
        {"nothing", Value(), {}},
        {"a string", Value("AXList"), {}},
        {"a point", Value(platform::AXPointValue{{1, 2}}), {}},
        {"one element (AXParent)", Value(first), {first}},
        {"children with other values among them",
         Value(Value::Array{first, "title", second, 3}),
         {first, second}},
        {"nested arrays and dictionaries",
         Value(Value::Array{Value::Dictionary{{"a", Value::Array{first}}, {"b", second}},
                            Value::Array{Value::Array{third}}}),
         {first, second, third}},
    };
    for (const auto& c : cases) EXPECT_EQ(mac::elementsIn(c.answer), c.elements) << c.name;
}

}  // namespace

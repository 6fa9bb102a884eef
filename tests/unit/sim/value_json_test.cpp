#include "platform/sim/value_json.h"

#include <gtest/gtest.h>

using nlohmann::json;
using platform::Value;

struct MappingCase {
    const char* json;
    Value expected;
};

TEST(ValueJson, MapsEveryJsonShapeToItsPlatformValue) {
    const MappingCase cases[] = {
        {"1", Value(1)},
        {"-7", Value(-7)},
        {"1.0", Value(1.0)},
        {"1e3", Value(1000.0)},
        {"2.5", Value(2.5)},
        {"18446744073709551615", Value(18446744073709551615.0)},  // beyond int64: a real
        {"true", Value(true)},
        {"null", Value()},
        {"\"Mail\"", Value("Mail")},
        {"[1, 1.5, \"x\"]", Value(Value::Array{Value(1), Value(1.5), Value("x")})},
        {"{\"a\": {\"b\": 2}}",
         Value(Value::Dictionary{{"a", Value(Value::Dictionary{{"b", Value(2)}})}})},
        {"{\"$point\": [3, 4.5]}", Value(platform::AXPointValue{{3, 4.5}})},
        {"{\"$size\": [10, 20]}", Value(platform::AXSizeValue{{10, 20}})},
        // Malformed or crowded tags are ordinary objects.
        {"{\"$point\": [3]}", Value(Value::Dictionary{{"$point", Value(Value::Array{Value(3)})}})},
        {"{\"$size\": [1, 2], \"x\": 1}",
         Value(Value::Dictionary{{"$size", Value(Value::Array{Value(1), Value(2)})},
                                 {"x", Value(1)}})},
        // Errors and delays mean something only as accessibility attribute values.
        {"{\"$error\": -25212}", Value(Value::Dictionary{{"$error", Value(-25212)}})},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.json);
        Value mapped = sim::valueFromJson(json::parse(c.json));
        EXPECT_EQ(mapped, c.expected);
        EXPECT_EQ(mapped.isInteger(), c.expected.isInteger());
    }
}

TEST(ValueJson, ReverseMappingKeepsIntegersAndRealsApartAndRefusesAccessibilityValues) {
    auto original =
        json::parse(R"({"n": 1, "r": 1.0, "s": "x", "a": [true, null], "d": {"k": 2.5}})");
    auto back = sim::jsonFromValue(sim::valueFromJson(original));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->dump(), original.dump());
    EXPECT_TRUE((*back)["r"].is_number_float());

    EXPECT_FALSE(sim::jsonFromValue(Value(platform::AXPointValue{{1, 2}})));
    EXPECT_FALSE(sim::jsonFromValue(Value(Value::Array{Value(platform::AXSizeValue{})})));
}

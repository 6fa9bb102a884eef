#include "platform/linux/value_json.h"

#include <gtest/gtest.h>

#include <limits>

#include "platform/sim/value_text.h"

using nlohmann::json;
using platform::Value;

struct MappingCase {
    const char* json;
    Value expected;
};

const MappingCase mappingCases[] = {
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
    // What JSON cannot write, a platform size can hold.
    {"{\"$size\": [\"-Infinity\", \"Infinity\"]}",
     Value(platform::AXSizeValue{
         {-std::numeric_limits<double>::infinity(), std::numeric_limits<double>::infinity()}})},
    {"{\"$size\": [\"wide\", 20]}",
     Value(Value::Dictionary{{"$size", Value(Value::Array{Value("wide"), Value(20)})}})},
    // Malformed or crowded tags are ordinary objects.
    {"{\"$point\": [3]}", Value(Value::Dictionary{{"$point", Value(Value::Array{Value(3)})}})},
    {"{\"$size\": [1, 2], \"x\": 1}",
     Value(Value::Dictionary{{"$size", Value(Value::Array{Value(1), Value(2)})}, {"x", Value(1)}})},
    // Errors and delays mean something only as accessibility attribute values.
    {"{\"$error\": -25212}", Value(Value::Dictionary{{"$error", Value(-25212)}})},
};

TEST(ValueJson, MapsEveryJsonShapeToItsPlatformValue) {
    for (auto& c : mappingCases) {
        SCOPED_TRACE(c.json);
        Value mapped = linuxhost::valueFromJson(json::parse(c.json));
        EXPECT_EQ(mapped, c.expected);
        EXPECT_EQ(mapped.isInteger(), c.expected.isInteger());
    }
}

// The text reader gives a mapped member exactly what the parsed document's mapping gives.
TEST(ValueText, AMappedMemberReadsAsTheParsedDocumentMapsIt) {
    constexpr std::string_view mapped[] = {"v"};
    for (auto& c : mappingCases) {
        SCOPED_TRACE(c.json);
        auto object = sim::objectFromText(std::string(R"({"v": )") + c.json + "}", mapped);
        ASSERT_TRUE(object);
        EXPECT_EQ(object->at("v"), c.expected);
        EXPECT_EQ(object->at("v").isInteger(), c.expected.isInteger());
    }
}

TEST(ValueJson, ReverseMappingKeepsIntegersAndRealsApartAndRefusesAccessibilityValues) {
    auto original =
        json::parse(R"({"n": 1, "r": 1.0, "s": "x", "a": [true, null], "d": {"k": 2.5}})");
    auto back = linuxhost::jsonFromValue(linuxhost::valueFromJson(original));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->dump(), original.dump());
    EXPECT_TRUE((*back)["r"].is_number_float());

    EXPECT_FALSE(linuxhost::jsonFromValue(Value(platform::AXPointValue{{1, 2}})));
    EXPECT_FALSE(linuxhost::jsonFromValue(Value(Value::Array{Value(platform::AXSizeValue{})})));
}

TEST(ValueText, OtherMembersStayRawAndTheLastOfRepeatedNamesCounts) {
    constexpr std::string_view mapped[] = {"v"};
    auto object = sim::objectFromText(
        R"({"raw": {"$point": [1, 2]}, "v": {"$point": [1, 2]}, "n": 1, "n": 2})", mapped);
    ASSERT_TRUE(object);
    auto tagged = Value::Dictionary{{"$point", Value(Value::Array{Value(1), Value(2)})}};
    EXPECT_EQ(object->at("raw"), Value(tagged));
    EXPECT_EQ(object->at("v"), Value(platform::AXPointValue{{1, 2}}));
    EXPECT_EQ(object->at("n"), Value(2));
}

// The text reader takes exactly the objects that parsing the document takes.
TEST(ValueText, ReadsExactlyTheObjectsTheJsonParserReads) {
    using namespace std::string_literals;
    const std::string texts[] = {
        R"({"a": 1})",
        "\xEF\xBB\xBF{\"a\": 1}",     // a byte order mark
        R"({"a": "\ud83d\ude00"})",   // a surrogate pair
        R"({"a": "\udc00"})",         // a lone low surrogate
        R"({"a": "\ud800"})",         // a lone high surrogate
        "{\"a\": \"\xC3\x28\"}",      // no UTF-8
        "{\"a\": \"\xED\xA0\x80\"}",  // an encoded surrogate
        "{\"a\": 1}\0 x"s,            // a zero byte after the object
        "{\"a\": \"\0\"}"s,           // a zero byte in a string
        R"({"a": 1} x)",
        R"({"a": 1,})",
        R"({"a": 01})",
        R"({"a": 1e400})",     // too large for a real
        R"({"a": 0e400})",     // a zero all the same
        R"({"a": 1.5e-400})",  // too small: a zero
        "[1]",
        "1",
        "",
    };
    for (auto& text : texts) {
        SCOPED_TRACE(testing::PrintToString(text));
        auto parsed = json::parse(text, nullptr, false);
        bool parses = !parsed.is_discarded() && parsed.is_object();
        EXPECT_EQ(sim::objectFromText(text, {}).has_value(), parses);
    }
}

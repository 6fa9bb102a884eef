// The typed reads of user defaults, as the platform converts what a terminal stored as text.
#include "platform/defaults.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using platform::Value;

// Only the raw storage is implemented here. The typed reads under test, such as `number` and
// `storedBoolean`, come from the base class and see no more than what these overrides return.
class MemoryDefaults : public platform::UserDefaults {
public:
    std::optional<Value> object(const std::string& key) override {
        auto found = values.find(key);
        if (found == values.end()) return std::nullopt;
        return found->second;
    }
    void set(const std::string& key, const Value& value) override { values[key] = value; }
    // Each domain is reported as absent, so a read can be answered only from `values`.
    std::optional<Value::Dictionary> persistentDomain(const std::string&) override {
        return std::nullopt;
    }

    std::map<std::string, Value> values;
};

struct Read {
    const char* what;
    std::optional<Value> stored;  // absent: nothing stored under the key
    // Zero also stands for a missing value and for one that cannot be read as a number, so this
    // field alone cannot tell those from a stored 0.
    double number;
    std::optional<bool> boolean;  // absent: spells no boolean, so the key keeps its default
};

// The two readings of one text are independent. "YES" is the number 0 but true, and "0.5" is the
// number 0.5 but false. "0x1A" gives 0 and false, as its leading zero is still read, whereas "inf"
// has no digits and spells no boolean at all.
const Read reads[] = {
    {"absent", std::nullopt, 0, std::nullopt},
    {"integer", Value(30), 30, true},
    {"integer zero", Value(0), 0, false},
    {"negative integer", Value(-1), -1, true},
    {"real", Value(12.5), 12.5, true},
    {"real one", Value(1.0), 1, true},
    {"boolean true", Value(true), 1, true},
    {"boolean false", Value(false), 0, false},
    {"text of an integer", Value("30"), 30, true},
    {"text of a real", Value("12.5"), 12.5, true},
    {"text of a real below one", Value("0.5"), 0.5, false},
    {"text with an exponent", Value("2.5e1"), 25, true},
    {"text with space before and words after", Value("  2 per second"), 2, true},
    {"text of a negative number", Value("-3"), -3, true},
    {"text one", Value("1"), 1, true},
    {"text zero", Value("0"), 0, false},
    {"YES", Value("YES"), 0, true},
    {"yes in small letters", Value("yes"), 0, true},
    {"true", Value("true"), 0, true},
    {"TRUE", Value("TRUE"), 0, true},
    {"NO", Value("NO"), 0, false},
    {"false", Value("false"), 0, false},
    {"no in mixed letters", Value("nO"), 0, false},
    {"unparsable text", Value("plenty"), 0, std::nullopt},
    {"empty text", Value(""), 0, std::nullopt},
    {"a sign alone", Value("-"), 0, std::nullopt},
    {"hexadecimal is not a number here", Value("0x1A"), 0, false},
    {"infinity is not spelled out", Value("inf"), 0, std::nullopt},
    {"an array", Value(Value::Array{Value(1)}), 0, std::nullopt},
    {"a dictionary", Value(Value::Dictionary{{"on", Value(true)}}), 0, std::nullopt},
};

TEST(TypedDefaults, NumbersAndBooleansAreReadAsThePlatformConvertsThem) {
    for (const auto& read : reads) {
        SCOPED_TRACE(read.what);
        MemoryDefaults defaults;
        // Storing nothing for the "absent" case leaves the key out of the map, so `object` gives
        // nullopt.
        if (read.stored) defaults.set("key", *read.stored);
        EXPECT_EQ(defaults.number("key"), read.number);
        EXPECT_EQ(defaults.storedBoolean("key"), read.boolean);
        // A key whose default is false reads false for whatever spells no boolean.
        EXPECT_EQ(defaults.boolean("key"), read.boolean.value_or(false));
    }
}

TEST(TypedDefaults, TextReadsOnlyText) {
    MemoryDefaults defaults;
    defaults.set("style", Value("tab"));
    defaults.set("count", Value(3));
    EXPECT_EQ(defaults.string("style"), "tab");
    // The integer 3 is not turned into the text "3". It reads like a key that was never set.
    EXPECT_EQ(defaults.string("count"), std::nullopt);
    EXPECT_EQ(defaults.string("absent"), std::nullopt);
}

}  // namespace

// User defaults keep what is written with its type, so the typed reads see what a terminal's
// `defaults write` or the program stored.
#include <optional>
#include <string>

#include "host/host_fixture.h"

namespace conformance {

namespace {

using platform::Value;

// Every key the suite writes, removed again afterwards: on a Mac they are real defaults.
constexpr char key[] = "conformance.value";
constexpr char otherKey[] = "conformance.other";

class HostDefaults : public HostTest {
protected:
    ~HostDefaults() override {
        host().defaults().set(key, nullptr);
        host().defaults().set(otherKey, nullptr);
    }
    platform::UserDefaults& defaults() { return host().defaults(); }
};

struct Stored {
    const char* what;
    Value written;
    double number;
    // Absent: what the boolean read makes of it is the portable rule's business, not the host's.
    std::optional<bool> boolean;
};

const Stored storedValues[] = {
    {"true", Value(true), 1, true},
    {"false", Value(false), 0, false},
    {"an integer", Value(30), 30, true},
    {"a negative integer", Value(-2), -2, true},
    {"zero", Value(0), 0, false},
    {"a real", Value(12.5), 12.5, true},
    {"text of a number", Value("30"), 30, true},
    {"YES", Value("YES"), 0, true},
    {"no", Value("no"), 0, false},
    {"text", Value("Mail"), 0, std::nullopt},
    {"an array", Value(Value::Array{Value(1), Value("two")}), 0, std::nullopt},
    {"a dictionary", Value(Value::Dictionary{{"a", Value(1.5)}, {"b", Value(false)}}), 0,
     std::nullopt},
};

TEST_F(HostDefaults, WhatIsWrittenReadsBackWithItsTypeAndTheTypedReadsFollowIt) {
    for (auto& stored : storedValues) {
        SCOPED_TRACE(stored.what);
        defaults().set(key, stored.written);
        EXPECT_EQ(defaults().object(key), stored.written);
        EXPECT_EQ(defaults().number(key), stored.number);
        if (stored.boolean) {
            EXPECT_EQ(defaults().boolean(key), *stored.boolean);
            EXPECT_EQ(defaults().storedBoolean(key), stored.boolean);
        }
        auto text = stored.written.string();
        EXPECT_EQ(defaults().string(key), text ? std::optional(*text) : std::nullopt);
    }
}

TEST_F(HostDefaults, AWriteReplacesTheValueAndNullRemovesIt) {
    defaults().set(key, Value("first"));
    defaults().set(otherKey, Value(7));
    defaults().set(key, Value(2.5));
    EXPECT_EQ(defaults().object(key), Value(2.5));
    defaults().set(key, nullptr);
    EXPECT_EQ(defaults().object(key), std::nullopt);
    EXPECT_EQ(defaults().storedBoolean(key), std::nullopt);
    EXPECT_FALSE(defaults().boolean(key));
    EXPECT_EQ(defaults().number(key), 0);
    EXPECT_EQ(defaults().object(otherKey), Value(7)) << "another key is left as it was";
}

TEST_F(HostDefaults, ADomainThatDoesNotExistIsAbsent) {
    EXPECT_EQ(defaults().persistentDomain("com.quorvanelisket.korvel.conformance.absent"),
              std::nullopt);
}

}  // namespace

}  // namespace conformance

#pragma once

#include <optional>
#include <string>

#include "platform/value.h"

namespace platform {

// How the platform's typed reads of user defaults see a stored value. A preference written from
// a terminal (`defaults write` without a type) is text, and the platform's number and boolean
// reads convert it, so the program must too: "30" reads as 30, "YES" as true.
//
// A number read: integers and reals as they are, booleans as 1 and 0, text by its leading
// decimal number (white space before it skipped, anything after it ignored; none gives 0).
// Anything else reads 0.
double numberOfDefaultsValue(const Value& value);
// A boolean read: booleans as they are, numbers true when not zero, the texts "true" and "YES"
// true and "false" and "NO" false in any letter case, other text by its leading whole number
// (white space before it skipped, a sign allowed, anything after it ignored). Absent for what
// spells no boolean (other text, arrays, dictionaries, data): the platform reads that as false,
// and the program lets each key fall back to its own default instead.
std::optional<bool> booleanOfDefaultsValue(const Value& value);

// The application's standard user defaults, plus read access to other persistent domains. Main
// thread only.
class UserDefaults {
public:
    virtual ~UserDefaults() = default;

    virtual std::optional<Value> object(const std::string& key) = 0;
    // Null removes the key.
    virtual void set(const std::string& key, const Value& value) = 0;
    // Absent when the domain does not exist.
    virtual std::optional<Value::Dictionary> persistentDomain(const std::string& name) = 0;

    // The platform's typed reads.
    //
    // The key's boolean when what is stored under it spells one; absent otherwise, so that a key
    // whose default is true keeps it (`storedBoolean(key).value_or(true)`).
    std::optional<bool> storedBoolean(const std::string& key) {
        auto v = object(key);
        if (!v) return std::nullopt;
        return booleanOfDefaultsValue(*v);
    }
    // For a key whose default is false.
    bool boolean(const std::string& key) { return storedBoolean(key).value_or(false); }
    // Absent reads 0.
    double number(const std::string& key) {
        auto v = object(key);
        return v ? numberOfDefaultsValue(*v) : 0;
    }
    // Text as it is stored; every string the program reads is compared with a text.
    std::optional<std::string> string(const std::string& key) {
        auto v = object(key);
        if (v && v->string()) return *v->string();
        return std::nullopt;
    }
};

}  // namespace platform

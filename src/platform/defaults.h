#pragma once

#include <optional>
#include <string>

#include "platform/value.h"

namespace platform {

// The application's standard user defaults, plus read access to other persistent domains.
class UserDefaults {
public:
    virtual ~UserDefaults() = default;

    virtual std::optional<Value> object(const std::string& key) = 0;
    virtual void set(const std::string& key, const Value& value) = 0;
    // Absent when the domain does not exist.
    virtual std::optional<Value::Dictionary> persistentDomain(const std::string& name) = 0;

    // Absent, or not a boolean: false.
    bool boolean(const std::string& key) {
        auto v = object(key);
        return v && v->boolean() && *v->boolean();
    }
    // The boolean stored under the key, if a boolean is stored there.
    std::optional<bool> storedBoolean(const std::string& key) {
        auto v = object(key);
        if (v && v->boolean()) return *v->boolean();
        return std::nullopt;
    }
    // Absent, or not a number: 0.
    double number(const std::string& key) {
        auto v = object(key);
        return v ? v->number().value_or(0) : 0;
    }
    std::optional<std::string> string(const std::string& key) {
        auto v = object(key);
        if (v && v->string()) return *v->string();
        return std::nullopt;
    }
};

}  // namespace platform

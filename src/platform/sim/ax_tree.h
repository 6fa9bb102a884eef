#pragma once

#include <atomic>
#include <cstdint>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/value.h"

namespace sim {

// What reading one attribute of a simulated element gives: a value or an error, after a delay.
struct AXAnswer {
    platform::Value value;
    int error = 0;
    double delaySeconds = 0;
};

// The platform's default messaging timeout for an element nobody set one on.
inline constexpr double defaultMessagingTimeout = 6.0;

// Every element carries its own messaging timeout, settable through a const reference because
// the program holds elements as shared pointers to const.
class SimElement : public platform::AXElement {
public:
    double messagingTimeout() const { return timeout_.load(); }
    void setMessagingTimeout(double seconds) const { timeout_.store(seconds); }

private:
    mutable std::atomic<double> timeout_{defaultMessagingTimeout};
};

// One node of an accessibility tree from the world file. Immutable once built.
class TreeElement : public SimElement {
public:
    explicit TreeElement(std::map<std::string, AXAnswer> attributes)
        : attributes_(std::move(attributes)) {}
    // Absent: the attribute is not supported.
    const AXAnswer* attribute(const std::string& name) const {
        auto it = attributes_.find(name);
        return it == attributes_.end() ? nullptr : &it->second;
    }

private:
    std::map<std::string, AXAnswer> attributes_;
};

// An application's root, as AXUIElementCreateApplication makes it: it stands for the process,
// so reads go to whatever tree the world gives that process at the time of the read.
class ApplicationElement : public SimElement {
public:
    explicit ApplicationElement(std::int32_t pid) : pid_(pid) {}
    std::int32_t pid() const { return pid_; }

private:
    std::int32_t pid_;
};

// An accessibility tree from the world file: every object that is not a tagged value is an
// element mapping attribute names to answers.
platform::AXElementRef treeFromJson(const nlohmann::json& object);

}  // namespace sim

#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/value.h"

namespace platform {

struct OperatingSystemVersion {
    std::int64_t major = 0;
    std::int64_t minor = 0;
    std::int64_t patch = 0;
};

// The running process and the bundle it was started from. Main thread only.
class ProcessInfo {
public:
    virtual ~ProcessInfo() = default;

    virtual OperatingSystemVersion operatingSystemVersion() = 0;
    virtual std::int32_t processIdentifier() = 0;
    // The executable file of this process, absent when it cannot be told.
    virtual std::optional<std::string> executablePath() = 0;

    // The main bundle: its location (absent for a bare executable), its identifier and the
    // values of its Info.plist.
    virtual std::optional<std::string> bundlePath() = 0;
    virtual std::optional<std::string> bundleIdentifier() = 0;
    virtual Value infoDictionaryValue(const std::string& key) = 0;
};

}  // namespace platform

#pragma once

#include <functional>
#include <optional>
#include <string>

namespace platform {

// SecTranslocateCreateOriginalPathForURL: for a bundle the system runs from a relocated,
// read-only copy, where the user actually keeps it; absent when it has no answer.
using OriginalPathLookup = std::function<std::optional<std::string>(const std::string& path)>;

// The Security framework's functions that are looked up at run time. Main thread only.
class Security {
public:
    virtual ~Security() = default;

    // Empty when the framework or the function cannot be loaded.
    virtual OriginalPathLookup originalPathLookup() = 0;
};

}  // namespace platform

#pragma once

#include <cstdint>
#include <mutex>

#include "platform/host.h"

namespace legacy {

// Which Mission Control path this run uses. Below major version 27 Mission Control is the
// Dock's and only the legacy path works; from 27 on, "forceLegacy" can still ask for it.
// Each value is read once, on first use, and holds for the run: one object per process.
class Legacy {
public:
    static constexpr std::int64_t firstSlimBarMajor = 27;

    explicit Legacy(platform::Host& host) : host_(host) {}

    std::int64_t major() const;
    bool forced() const;
    bool active() const;

private:
    platform::Host& host_;
    mutable std::once_flag majorOnce_, forcedOnce_, activeOnce_;
    mutable std::int64_t major_ = 0;
    mutable bool forced_ = false;
    mutable bool active_ = false;
};

}  // namespace legacy

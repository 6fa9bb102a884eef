#include "app/single_instance.h"

#include <algorithm>
#include <optional>

namespace app {

namespace {

// Whether `other` came before this process, which started at `ownLaunch` (absent: unknown).
bool cameBefore(const platform::RunningApplication& other, std::optional<double> ownLaunch,
                std::int32_t self) {
    if (other.launchDate && ownLaunch && *other.launchDate != *ownLaunch)
        return *other.launchDate < *ownLaunch;
    // The same moment, or both unknown: the pid decides.
    if (other.launchDate.has_value() == ownLaunch.has_value())
        return other.processIdentifier < self;
    // Only one of the two is known: the other counts as first either way.
    return true;
}

}  // namespace

bool anotherInstanceCameFirst(const std::vector<platform::RunningApplication>& instances,
                              std::int32_t self) {
    std::optional<double> ownLaunch;
    for (auto& instance : instances)
        if (instance.processIdentifier == self) ownLaunch = instance.launchDate;
    return std::any_of(instances.begin(), instances.end(), [&](const auto& other) {
        return other.processIdentifier != self && cameBefore(other, ownLaunch, self);
    });
}

}  // namespace app

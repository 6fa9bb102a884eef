/*
 * Performs moves and removals through the POSIX base class and records an event only after one
 * succeeds, with the paths as the caller gave them, before mapping.
 */
#include "platform/sim/file_system.h"

namespace sim {

// The mapping function keeps a reference to `locations`, which must therefore outlive this object.
SimFileSystem::SimFileSystem(std::string home, const MacLocations& locations, Recorder& recorder,
                             linuxhost::SystemCalls& calls)
    : PosixFileSystem(std::move(home), calls,
                      [&locations](const std::string& path) { return locations.real(path); }),
      recorder_(recorder) {}

platform::FileResult SimFileSystem::moveItem(const std::string& from, const std::string& to) {
    auto failure = PosixFileSystem::moveItem(from, to);
    if (!failure) recorder_.recordEvent("moveItem", {{"from", from}, {"to", to}});
    return failure;
}

platform::FileResult SimFileSystem::removeItem(const std::string& path) {
    auto failure = PosixFileSystem::removeItem(path);
    if (!failure) recorder_.recordEvent("removeItem", {{"path", path}});
    return failure;
}

}  // namespace sim

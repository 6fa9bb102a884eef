/*
 * Keeps one shared world and checks on each request whether it still matches its file. A
 * difference in the file's identity leads to a fresh read, while a world set in code skips the
 * check; earlier callers keep the snapshot they hold.
 */
#include "platform/sim/world_source.h"

#include <sys/stat.h>

#include "platform/linux/posix_files.h"
#include "platform/linux/value_json.h"

namespace sim {

WorldSource::WorldSource(std::optional<std::string> path, std::optional<nlohmann::json> inCode)
    : path_(std::move(path)), fixed_(inCode.has_value()) {
    world_ = std::make_shared<const World>(
        World::fromJson(std::move(inCode).value_or(nlohmann::json())));
}

std::optional<WorldSource::FileIdentity> WorldSource::identify() const {
    struct stat st {};
    if (!path_ || ::stat(path_->c_str(), &st) != 0) return std::nullopt;
    return FileIdentity{st.st_dev, st.st_ino, st.st_size,
                        st.st_mtim.tv_sec * 1000000000LL + st.st_mtim.tv_nsec};
}

std::shared_ptr<const World> WorldSource::readFile() const {
    auto bytes = linuxhost::readWhole(*path_);
    // Unparsable counts as the empty world, exactly like a missing file.
    return std::make_shared<const World>(bytes ? World::fromText(*bytes) : World());
}

std::shared_ptr<const World> WorldSource::current() {
    std::lock_guard lock(mutex_);
    if (fixed_ || !path_) return world_;
    auto identity = identify();
    // A file still missing compares equal too, so its empty world is reused.
    if (loaded_ && identity == seen_) return world_;
    loaded_ = true;
    // The identity was taken before the read, so a file changed in between differs at the next
    // check and is read again.
    seen_ = identity;
    world_ = identity ? readFile() : std::make_shared<const World>();
    return world_;
}

void WorldSource::replace(const nlohmann::json& json) {
    // Looked at before the copy: copying a document recurses once per level.
    auto world = std::make_shared<const World>(
        linuxhost::nestsDeeperThan(json, linuxhost::maxNestingDepth) ? World()
                                                                     : World::fromJson(json));
    // Locked only for the swap, so callers of current do not wait while the world is built.
    std::lock_guard lock(mutex_);
    fixed_ = true;
    world_ = std::move(world);
}

}  // namespace sim

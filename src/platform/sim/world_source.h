#pragma once

#include <sys/types.h>

#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "platform/sim/world.h"

namespace sim {

// Hands out the current world. A world file is read again whenever its modification time,
// size or inode changed (one stat per access); a world given in code stays until replaced.
// Safe from any thread: each caller gets an immutable snapshot.
class WorldSource {
public:
    explicit WorldSource(std::optional<std::string> path, std::optional<nlohmann::json> inCode);

    std::shared_ptr<const World> current();
    // Replaces the world in place (and from then on ignores the world file).
    void replace(const nlohmann::json& json);

private:
    struct FileIdentity {
        dev_t device = 0;
        ino_t inode = 0;
        off_t size = -1;
        long long modifiedNanoseconds = 0;
        bool operator==(const FileIdentity&) const = default;
    };
    std::optional<FileIdentity> identify() const;
    std::shared_ptr<const World> readFile() const;

    std::optional<std::string> path_;
    bool fixed_;
    std::mutex mutex_;
    bool loaded_ = false;
    std::optional<FileIdentity> seen_;  // absent: no file
    std::shared_ptr<const World> world_;
};

}  // namespace sim

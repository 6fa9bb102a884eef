#pragma once

#include "platform/process_info.h"
#include "platform/sim/world_source.h"

namespace sim {

// This process, and the bundle the world says it was started from. The bundle path is the
// macOS location as the world gives it; the file system maps it when a root folder is set.
class SimProcessInfo : public platform::ProcessInfo {
public:
    explicit SimProcessInfo(WorldSource& world) : world_(world) {}

    platform::OperatingSystemVersion operatingSystemVersion() override;
    std::int32_t processIdentifier() override;
    std::optional<std::string> executablePath() override;
    std::optional<std::string> bundlePath() override;
    std::optional<std::string> bundleIdentifier() override;
    platform::Value infoDictionaryValue(const std::string& key) override;

    // The name the system shows for this program: the bundle's name, else the bundle folder's
    // name without ".app", else the executable's file name.
    std::string programName();

private:
    WorldSource& world_;
};

}  // namespace sim

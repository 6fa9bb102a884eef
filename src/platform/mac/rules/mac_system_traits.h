#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/files.h"
#include "platform/process_info.h"
#include "platform/system_traits.h"

namespace mac {

// Up to macOS 26 the Dock draws Mission Control; from 27 on it is the slim spaces bar.
inline constexpr std::int64_t firstSlimBarMajor = 27;
platform::MissionControlPath missionControlPathFor(const platform::OperatingSystemVersion& os);

// The store's folder in the home folder `home`: ~/Library/Application Support/Korvel.
std::string storeFolderIn(std::string home);

// How a Mac answers: Mission Control by its version, the Accessibility permission, Application
// Support, SF Symbols. The macOS host answers so, and so does the simulated one, which simulates
// a Mac.
class MacSystemTraits : public platform::SystemTraits {
public:
    MacSystemTraits(platform::ProcessInfo& processInfo, platform::FileSystem& files)
        : processInfo_(processInfo), files_(files) {}

    platform::MissionControlPath missionControlPath() override;
    bool accessibilityPermissionApplies() override { return true; }
    std::string storeFolder() override;
    std::optional<std::string> warningSymbolName() override;

private:
    platform::ProcessInfo& processInfo_;
    platform::FileSystem& files_;
};

}  // namespace mac

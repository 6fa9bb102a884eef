#pragma once

#include <optional>
#include <string>
#include <utility>

#include "platform/system_traits.h"

namespace linuxhost {

// How a Linux desktop answers: no Mission Control to label, no permission to read the desktops,
// the store in the XDG data folder. With no permission there is no warning to show, so no
// warning symbol either.
class LinuxDesktopTraits : public platform::SystemTraits {
public:
    // `dataHome`: the XDG data folder, $XDG_DATA_HOME or its default (see user_folders.h).
    explicit LinuxDesktopTraits(std::string dataHome) : dataHome_(std::move(dataHome)) {}

    platform::MissionControlPath missionControlPath() override {
        return platform::MissionControlPath::none;
    }
    bool accessibilityPermissionApplies() override { return false; }
    // DATA_HOME/korvel, named as the command is, as Linux programs name their folders.
    std::string storeFolder() override { return dataHome_ + "/korvel"; }
    std::optional<std::string> warningSymbolName() override { return std::nullopt; }

private:
    std::string dataHome_;
};

}  // namespace linuxhost

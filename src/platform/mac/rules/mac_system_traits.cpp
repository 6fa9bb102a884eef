/*
 * Answers questions about the Mac by passing what the process info and the file system report
 * through two free functions; both references must outlive the object.
 */
#include "platform/mac/rules/mac_system_traits.h"

namespace mac {

platform::MissionControlPath missionControlPathFor(const platform::OperatingSystemVersion& os) {
    // Only the major number counts: 26.9 still gives dockDrawn, 27.0 gives slimBar.
    return os.major < firstSlimBarMajor ? platform::MissionControlPath::dockDrawn
                                        : platform::MissionControlPath::slimBar;
}

std::string storeFolderIn(std::string home) {
    // Drops one trailing slash, so "/Users/a/" and "/Users/a" give the same folder.
    if (!home.empty() && home.back() == '/') home.pop_back();
    return home + "/Library/Application Support/Korvel";
}

platform::MissionControlPath MacSystemTraits::missionControlPath() {
    return missionControlPathFor(processInfo_.operatingSystemVersion());
}

std::string MacSystemTraits::storeFolder() {
    return storeFolderIn(files_.homeDirectory());
}

std::optional<std::string> MacSystemTraits::warningSymbolName() {
    return "exclamationmark.triangle.fill";
}

}  // namespace mac

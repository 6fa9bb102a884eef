// How a Mac answers the system's questions: Mission Control by the version, the store in
// Application Support.
#include "platform/mac/rules/mac_system_traits.h"

#include <gtest/gtest.h>

namespace {

using platform::MissionControlPath;

// Checks two rules that need no running system: which Mission Control path a version gets and
// where the store lies under a home. The major version decides, so 26.9.9 is still dockDrawn and
// 27.0.0 is slimBar.
TEST(MacSystemTraits, TheDockDrawsMissionControlUpTo26AndTheSlimBarShowsItFrom27) {
    const struct {
        platform::OperatingSystemVersion os;
        MissionControlPath path;
    } cases[] = {
        {{11, 0, 0}, MissionControlPath::dockDrawn},
        {{26, 9, 9}, MissionControlPath::dockDrawn},
        {{27, 0, 0}, MissionControlPath::slimBar},
        {{28, 1, 0}, MissionControlPath::slimBar},
    };
    for (const auto& c : cases)
        EXPECT_EQ(mac::missionControlPathFor(c.os), c.path) << c.os.major << "." << c.os.minor;
}

// The join leaves exactly one slash: a trailing one is not doubled, and the root does not give
// "//Library".
TEST(MacSystemTraits, TheStoreIsInApplicationSupportWhateverTheHomeEndsWith) {
    EXPECT_EQ(mac::storeFolderIn("/Users/ada"), "/Users/ada/Library/Application Support/Korvel");
    EXPECT_EQ(mac::storeFolderIn("/Users/ada/"), "/Users/ada/Library/Application Support/Korvel");
    EXPECT_EQ(mac::storeFolderIn("/"), "/Library/Application Support/Korvel");
}

}  // namespace

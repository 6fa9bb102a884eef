// The system's answers hold for the run, and the store's folder is a path the store can make.
#include "host/host_fixture.h"

namespace conformance {

namespace {

using HostSystemTraits = HostTest;

TEST_F(HostSystemTraits, AnswersHoldForTheRunAndTheStoreFolderIsAbsolute) {
    auto& traits = host().systemTraits();
    auto folder = traits.storeFolder();
    ASSERT_FALSE(folder.empty());
    EXPECT_EQ(folder.front(), '/') << folder;
    EXPECT_NE(folder.back(), '/') << folder;
    EXPECT_EQ(traits.storeFolder(), folder);
    EXPECT_EQ(traits.missionControlPath(), traits.missionControlPath());
    EXPECT_EQ(traits.accessibilityPermissionApplies(), traits.accessibilityPermissionApplies());
    EXPECT_EQ(traits.warningSymbolName(), traits.warningSymbolName());
    RecordProperty("missionControlPath", static_cast<int>(traits.missionControlPath()));
}

}  // namespace

}  // namespace conformance

// The bundle's resource values and the relocation lookup, as the world describes them.
#include <gtest/gtest.h>

#include "unit/sim/temporary_machine.h"

namespace {

using test::TemporaryMachine;

// The two paths differ in everything but the bundle's name, so an answer for one cannot come from
// a prefix match on the other.
constexpr char relocated[] = "/private/var/folders/x/AppTranslocation/4C1E/d/Quorvane Lisket.app";
constexpr char original[] = "/Volumes/Quorvane Lisket/Quorvane Lisket.app";

nlohmann::json relocatedBundle(bool readOnly) {
    return {{"bundle",
             {{"path", relocated}, {"originalPath", original}, {"readOnlyVolume", readOnly}}}};
}

TEST(BundleResources, TheBundleSaysWhetherItsVolumeIsReadOnly) {
    for (bool readOnly : {true, false}) {
        TemporaryMachine machine(relocatedBundle(readOnly));
        auto& values = machine.host().resourceValues();
        // The world's answer holds for both of the bundle's paths, and a trailing slash makes no
        // difference.
        EXPECT_EQ(values.volumeIsReadOnly(original), readOnly);
        EXPECT_EQ(values.volumeIsReadOnly(std::string(original) + "/"), readOnly);
        EXPECT_EQ(values.volumeIsReadOnly(relocated), readOnly);
    }
}

TEST(BundleResources, OtherPathsAskTheRealVolume) {
    TemporaryMachine machine(relocatedBundle(true));
    auto& values = machine.host().resourceValues();
    // The world says true for the bundle, so the false here must come from the volume that holds
    // the home folder.
    EXPECT_EQ(values.volumeIsReadOnly(machine.home().string()), false);
    // A path that does not exist gives no answer, which is different from false.
    EXPECT_EQ(values.volumeIsReadOnly("/Users/me/Downloads/Missing.app"), std::nullopt);
}

TEST(BundleResources, TheLookupExistsOnlyWithAnOriginalPath) {
    // A null original path counts the same as a missing one.
    const nlohmann::json withoutLookup[] = {
        nlohmann::json::object(),
        {{"bundle", {{"path", relocated}}}},
        {{"bundle", {{"path", relocated}, {"originalPath", nullptr}}}},
    };
    for (auto& world : withoutLookup) {
        TemporaryMachine machine(world);
        EXPECT_FALSE(machine.host().security().originalPathLookup()) << world.dump();
    }

    TemporaryMachine machine(relocatedBundle(false));
    auto lookup = machine.host().security().originalPathLookup();
    // An empty function would mean that there is no lookup, and calling it below would throw.
    ASSERT_TRUE(lookup);
    EXPECT_EQ(lookup(relocated), original);
    // The lookup knows only the bundle's own path and gives nothing for others.
    EXPECT_EQ(lookup("/Users/me/Downloads/Other.app"), std::nullopt);
}

}  // namespace

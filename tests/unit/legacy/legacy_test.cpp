/*
 * Checks how legacy mode follows from the system's major version and the `forceLegacy` default.
 * Each case builds a simulated host through `hostOn`, puts a `Legacy` on it and asks for its
 * answers. One test goes through combinations of version and switch; the other changes the switch
 * while a `Legacy` exists, to show when its value is read and that it is then kept.
 */
#include "legacy/legacy.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "platform/sim/sim_host.h"
#include "support/files.h"

namespace {

using nlohmann::json;
namespace fs = std::filesystem;

class LegacyTest : public testing::Test {
protected:
    // Without a temporary folder the path would be empty, and the homes would be made relative to
    // the working directory.
    void SetUp() override { ASSERT_FALSE(homes.empty()); }

    // A fresh home per host, so every case starts with its own user defaults.
    std::unique_ptr<platform::Host> hostOn(int major, std::optional<bool> forceLegacy) {
        auto home = homes / std::to_string(hostsMade++);
        fs::create_directories(home);
        sim::HostOptions options;
        options.world = json{{"os", {{"major", major}, {"minor", 0}, {"patch", 0}}}};
        options.home = home.string();
        options.clock = std::make_shared<sim::ManualClock>();
        auto host = sim::makeHost(options);
        // With no value the key stays unset, which is a different case from a stored false.
        if (forceLegacy) host->defaults().set("forceLegacy", *forceLegacy);
        return host;
    }

    testsupport::TemporaryFolder folder{"legacy-homes"};
    // A reference into `folder`, so it has to be declared after it.
    const fs::path& homes = folder.path();
    int hostsMade = 0;
};

TEST_F(LegacyTest, BelowTwentySevenAlwaysLegacyFromThenOnOnlyWhenForced) {
    struct Case {
        int major;
        std::optional<bool> forceLegacy;
        bool active;
    };
    // A stored false does not turn legacy mode off on 26; the switch can only add it from 27 on.
    const Case cases[] = {
        {14, std::nullopt, true}, {26, false, true}, {26, true, true}, {27, std::nullopt, false},
        {27, false, false},       {27, true, true},  {28, true, true},
    };
    for (auto& c : cases) {
        auto host = hostOn(c.major, c.forceLegacy);
        legacy::Legacy mode(*host);
        EXPECT_EQ(mode.active(), c.active) << c.major << " " << c.forceLegacy.value_or(false);
        // The path depends on the version alone: forced on 27, the mode is active and the path is
        // still slimBar.
        EXPECT_EQ(mode.path(), c.major < 27 ? platform::MissionControlPath::dockDrawn
                                            : platform::MissionControlPath::slimBar);
        EXPECT_EQ(mode.forced(), c.forceLegacy.value_or(false));
    }
}

TEST_F(LegacyTest, ValuesAreReadOnceAndActiveReadsTheSwitchOnlyWhenItMatters) {
    for (int major : {26, 27}) {
        auto host = hostOn(major, true);
        legacy::Legacy mode(*host);
        bool active = mode.active();
        // Below 27 the switch was not read yet, so this change is what `forced` sees; from 27 on
        // it was read for `active` and the change waits for the next run.
        host->defaults().set("forceLegacy", false);
        EXPECT_EQ(mode.active(), active);
        // On 26 `forced` reads the new false; on 27 it repeats the true that `active` had read.
        EXPECT_EQ(mode.forced(), major == 27) << major;
    }
}

}  // namespace

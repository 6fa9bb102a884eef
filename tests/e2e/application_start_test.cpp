// Without a recognised option the program becomes the menu-bar application and keeps running.
#include <gtest/gtest.h>
#include <signal.h>

#include "korvel_run.h"

namespace {

using namespace std::chrono_literals;
using nlohmann::json;

bool runsAsAccessoryApplication(const e2e::KorvelRun& korvel, e2e::Process& process) {
    return e2e::eventually([&] {
               auto state = e2e::readJSON(korvel.stateFile());
               return state && state->value("activationPolicy", "") == "accessory";
           }) &&
           process.running();
}

TEST(ApplicationStart, WithoutARecognisedOptionTheApplicationRuns) {
    const std::vector<std::string> argumentLists[] = {
        {},
        {"--bogus"},
        {"--LIST"},
        {"--trace"},
        {"--trace", "--list"},
        {"--colour-key", "U1"},
        {"--colour-key", "U1", "blue", "extra"},
        {"--preview", "in.png", "out.png"},
        {"--set-key", "U1"},
    };
    for (auto& arguments : argumentLists) {
        std::string described;
        for (auto& argument : arguments) described += " " + argument;
        SCOPED_TRACE(described);
        e2e::KorvelRun korvel;
        auto process = korvel.start(arguments);

        EXPECT_TRUE(runsAsAccessoryApplication(korvel, process));

        process.signal(SIGTERM);
        auto result = process.wait(5s);
        EXPECT_EQ(result.output, "");
        EXPECT_FALSE(std::filesystem::exists(korvel.storeFolder()));
    }
}

TEST(ApplicationStart, ASecondInstanceLeavesAtOnce) {
    const json bundle = {{"path", "/Applications/Quorvane Lisket.app"},
                         {"identifier", "com.quorvanelisket.korvel"}};
    struct Case {
        const char* what;
        bool reversed;  // the workspace lists the second one first
        bool firstUndated;
    };
    const Case cases[] = {
        {"listed in start order", false, false},
        {"listed the other way", true, false},
        // Started by its executable, not through the system's launcher: it has no launch date,
        // and still counts as running before the second one.
        {"the running one undated", false, true},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        e2e::KorvelRun korvel;
        korvel.setWorld({{"bundle", bundle}});
        auto first = korvel.start({});
        ASSERT_TRUE(runsAsAccessoryApplication(korvel, first));

        json world = {{"bundle", bundle}, {"runningApplicationsReversed", c.reversed}};
        // The world's entry for a pid wins over the instance's own, which has a date.
        if (c.firstUndated)
            world["runningApplications"] = {{{"pid", first.pid()},
                                             {"bundleIdentifier", "com.quorvanelisket.korvel"},
                                             {"localizedName", "Quorvane Lisket"}}};
        korvel.setWorld(world);
        auto second = korvel.start({});
        auto result = second.wait(10s);
        EXPECT_FALSE(result.timedOut) << "the second one stayed";
        EXPECT_EQ(result.exitStatus, 0);
        EXPECT_EQ(result.output, "");
        EXPECT_TRUE(first.running());

        // Options still work while the application runs.
        EXPECT_EQ(korvel.run({"--login-status"}).output, "open at login: off\n");
        first.signal(SIGTERM);
        first.wait(5s);
    }
}

// Also when the workspace lists its applications the other way round: the platform keeps no
// order, so the instances agree on the first to start by their launch dates.
TEST(ApplicationStart, OfTwoInstancesStartedTogetherExactlyOneRuns) {
    // Bounded: every pair is two whole program starts, slow under the sanitizers.
    constexpr int pairs = 30;
    for (int pair = 0; pair < pairs; ++pair) {
        bool reversed = pair % 3 == 2;
        SCOPED_TRACE(testing::Message() << "pair " << pair << (reversed ? ", reversed" : ""));
        e2e::KorvelRun korvel;
        korvel.setWorld({{"bundle",
                          {{"path", "/Applications/Quorvane Lisket.app"},
                           {"identifier", "com.quorvanelisket.korvel"}}},
                         {"runningApplicationsReversed", reversed}});
        auto first = korvel.start({});
        auto second = korvel.start({});

        // Only an instance that stays shows its activation policy.
        EXPECT_TRUE(e2e::eventually([&] {
            auto state = e2e::readJSON(korvel.stateFile());
            return state && state->value("activationPolicy", "") == "accessory";
        }));
        EXPECT_TRUE(e2e::eventually([&] { return !first.running() || !second.running(); }));
        ASSERT_NE(first.running(), second.running()) << "exactly one still runs";

        auto& left = first.running() ? second : first;
        auto& stayed = first.running() ? first : second;
        auto result = left.wait(5s);
        EXPECT_EQ(result.exitStatus, 0);
        EXPECT_EQ(result.output, "");
        stayed.signal(SIGTERM);
        stayed.wait(5s);
    }
}

}  // namespace

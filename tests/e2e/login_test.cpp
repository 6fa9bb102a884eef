// The login item options over the simulated host's XDG autostart entry.
#include <gtest/gtest.h>

#include "korvel_run.h"

namespace {

TEST(LoginItem, OnStatusOffRoundTrip) {
    e2e::KorvelRun korvel;
    auto entry = korvel.configHome() / "autostart/korvel.desktop";
    struct Step {
        std::string option;
        std::string output;
        bool entryExists;
    };
    // The rows form one sequence on a single home: each starts from what the row before left, so
    // the second status is "on" only because of the --login-on above it. Reordering them changes
    // the expected outputs.
    const Step steps[] = {
        {"--login-status", "open at login: off\n", false},
        {"--login-on", "login item status: enabled\n", true},
        {"--login-status", "open at login: on\n", true},
        {"--login-off", "login item status: not enabled\n", false},
        {"--login-status", "open at login: off\n", false},
    };
    for (auto& step : steps) {
        SCOPED_TRACE(step.option);
        auto result = korvel.run({step.option});
        EXPECT_EQ(result.output, step.output) << result.errors;
        EXPECT_EQ(result.exitStatus, 0);
        // Checked after the status rows too, which shows that asking neither makes nor removes the
        // entry.
        EXPECT_EQ(std::filesystem::exists(entry), step.entryExists);
    }
}

TEST(LoginItem, RefusalIsReported) {
    e2e::KorvelRun korvel;
    // The autostart folder cannot be made under a file.
    e2e::writeFile(korvel.configHome() / "autostart", "in the way");
    auto result = korvel.run({"--login-on"});
    EXPECT_TRUE(result.output.starts_with("login item error: ")) << result.output;
    // The bare prefix and newline are 19 characters, so a longer output must carry some reason.
    EXPECT_GT(result.output.size(), std::string("login item error: \n").size());
    EXPECT_EQ(result.exitStatus, 1);
}

}  // namespace

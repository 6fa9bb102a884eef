// The process launcher: how a program ended comes back as it ended, arguments reach it as they
// were given (no shell ever splits or expands them), and what cannot start says why.
#include <string>

#include "host/host_fixture.h"
#include "support/files.h"

namespace conformance {

namespace {

using HostLauncher = HostTest;

TEST_F(HostLauncher, HowAProgramEndedIsItsTerminationStatus) {
    for (auto& launch : launchCases()) {
        SCOPED_TRACE(launch.what);
        auto result = host().processLauncher().runToExit(launch.executable, launch.arguments);
        EXPECT_EQ(result.terminationStatus, launch.terminationStatus);
        EXPECT_FALSE(result.launchError.has_value());
        EXPECT_FALSE(result.exitedCleanly());
    }
}

// Names a shell would split, unquote or expand.
TEST_F(HostLauncher, ArgumentsReachTheProgramAsGivenWithoutAShell) {
    testsupport::TemporaryFolder folder("korvel-conformance");
    auto source = (folder.path() / "it's a \"name\" with $HOME and *").string();
    auto copy = (folder.path() / "copy; of `it` \\ 'too' > here").string();
    testsupport::writeFile(source, "bytes");
    auto result = host().processLauncher().runToExit(copyTool(), {source, copy});
    EXPECT_TRUE(result.exitedCleanly()) << result.terminationStatus.value_or(-1);
    EXPECT_EQ(testsupport::readFile(copy), "bytes");
}

TEST_F(HostLauncher, AProgramThatCannotStartHasNoStatusButAReason) {
    const std::string missing = "/nonexistent/korvel-conformance-tool";
    auto result = host().processLauncher().runToExit(missing, {"argument"});
    EXPECT_EQ(result.terminationStatus, std::nullopt);
    ASSERT_TRUE(result.launchError.has_value());
    EXPECT_FALSE(result.launchError->reason.empty());
    auto started = host().processLauncher().start(missing, {});
    ASSERT_TRUE(started.has_value());
    EXPECT_FALSE(started->reason.empty());
}

}  // namespace

}  // namespace conformance

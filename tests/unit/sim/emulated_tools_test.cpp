// The macOS tools the program starts, as the simulated host emulates them.
#include <gtest/gtest.h>

#include "unit/sim/temporary_machine.h"

namespace {

namespace fs = std::filesystem;
using test::TemporaryMachine;

// Paths as the program would name them. The launcher is given these, while machine.real gives the
// place on disk that stands for one, which the tests use to prepare and inspect files.
constexpr char downloaded[] = "/Users/me/Downloads/Quorvane Lisket.app";
constexpr char installed[] = "/Applications/Quorvane Lisket.app";

TEST(EmulatedTools, DittoCopiesTheTreeUnderTheRoot) {
    TemporaryMachine machine;
    auto source = machine.real(downloaded);
    machine.makeBundle(source);
    // The link is relative to Contents. Reading it back from the copy with the same target shows
    // that ditto keeps a link as a link instead of copying what it points to.
    fs::create_symlink("MacOS/korvel", source / "Contents/Current");

    auto result =
        machine.host().processLauncher().runToExit("/usr/bin/ditto", {downloaded, installed});

    EXPECT_EQ(result.terminationStatus, 0);
    EXPECT_FALSE(result.launchError);
    auto copy = machine.root() / "Applications/Quorvane Lisket.app";
    EXPECT_EQ(TemporaryMachine::readFile(copy / "Contents/Info.plist"), "<plist>1</plist>");
    auto executable = fs::status(copy / "Contents/MacOS/korvel").permissions();
    EXPECT_NE(executable & fs::perms::owner_exec, fs::perms::none);
    EXPECT_EQ(fs::read_symlink(copy / "Contents/Current"), "MacOS/korvel");
    EXPECT_TRUE(fs::exists(source)) << "a copy leaves the source alone";

    auto launches = machine.events("launch");
    ASSERT_EQ(launches.size(), 1u);
    EXPECT_EQ(launches[0]["executable"], "/usr/bin/ditto");
    // The event keeps the arguments as the caller passed them, not the paths under the temporary
    // root.
    EXPECT_EQ(launches[0]["arguments"], nlohmann::json({downloaded, installed}));
    EXPECT_EQ(launches[0]["waited"], true);
    EXPECT_EQ(launches[0]["exitStatus"], 0);
}

// Both bundles have an Info.plist, but only the destination has old.txt. The copy replaces the
// first, from 1 to 2, and leaves the second, so files that a newer bundle no longer has stay
// behind after copying over an older one.
TEST(EmulatedTools, DittoMergesIntoAnExistingDestination) {
    TemporaryMachine machine;
    machine.makeBundle(machine.real(downloaded), "2");
    auto copy = machine.real(installed);
    machine.makeBundle(copy, "1");
    TemporaryMachine::writeFile(copy / "Contents/Resources/old.txt", "kept");

    auto result =
        machine.host().processLauncher().runToExit("/usr/bin/ditto", {downloaded, installed});

    EXPECT_EQ(result.terminationStatus, 0);
    EXPECT_EQ(TemporaryMachine::readFile(copy / "Contents/Info.plist"), "<plist>2</plist>");
    EXPECT_EQ(TemporaryMachine::readFile(copy / "Contents/Resources/old.txt"), "kept");
}

TEST(EmulatedTools, DittoFailsWithStatusOne) {
    // In turn: a source that does not exist, no destination, one path too many, and an option
    // before two good paths. Each counts as a tool that started and failed, so there is a status
    // of 1 and no launchError.
    const std::vector<std::vector<std::string>> argumentLists{
        {"/Users/me/Downloads/Missing.app", installed},
        {downloaded},
        {downloaded, installed, "/Applications/Other.app"},
        {"-V", downloaded, installed},
    };
    for (auto& arguments : argumentLists) {
        SCOPED_TRACE(nlohmann::json(arguments).dump());
        // A new machine for each case keeps an installed bundle or a launch event from one case
        // out of the checks of the next.
        TemporaryMachine machine;
        machine.makeBundle(machine.real(downloaded));

        auto result = machine.host().processLauncher().runToExit("/usr/bin/ditto", arguments);

        EXPECT_EQ(result.terminationStatus, 1);
        EXPECT_FALSE(result.launchError);
        EXPECT_FALSE(fs::exists(machine.real(installed)));
        ASSERT_EQ(machine.events("launch").size(), 1u);
        EXPECT_EQ(machine.events("launch")[0]["exitStatus"], 1);
    }
}

TEST(EmulatedTools, QuarantineRemovalShellAndOpenSucceedWithoutRunning) {
    TemporaryMachine machine;
    // With sh -c, the first argument after the command text becomes $0, so a shell that really ran
    // would create this file.
    auto marker = machine.home() / "ran";
    auto& launcher = machine.host().processLauncher();

    EXPECT_EQ(launcher.runToExit("/usr/bin/xattr", {"-dr", "com.apple.quarantine", installed})
                  .terminationStatus,
              0);
    EXPECT_EQ(
        launcher.runToExit("/bin/sh", {"-c", "touch \"$0\"", marker.string()}).terminationStatus,
        0);
    // What start returns tests true only when the launch failed, so false here means success.
    EXPECT_FALSE(launcher.start("/bin/sh", {"-c", "touch \"$0\"", marker.string()}));
    EXPECT_FALSE(launcher.start("/usr/bin/open", {marker.string()}));

    EXPECT_FALSE(fs::exists(marker)) << "the shell must not run";
    auto launches = machine.events("launch");
    ASSERT_EQ(launches.size(), 4u);
    EXPECT_EQ(launches[0]["executable"], "/usr/bin/xattr");
    EXPECT_EQ(launches[1]["arguments"], nlohmann::json({"-c", "touch \"$0\"", marker.string()}));
    EXPECT_EQ(launches[1]["exitStatus"], 0);
    // Started without waiting: nobody learns how it ended.
    EXPECT_EQ(launches[2]["waited"], false);
    EXPECT_TRUE(launches[2]["exitStatus"].is_null());
    EXPECT_EQ(launches[3]["executable"], "/usr/bin/open");
}

// A launch that cannot start differs from a tool that fails: there is no exit status at all, and
// the error names the path. It is still recorded, with the same reason the caller received.
TEST(EmulatedTools, AnyOtherExecutableCannotStart) {
    TemporaryMachine machine;
    auto& launcher = machine.host().processLauncher();

    auto waited = launcher.runToExit("/usr/bin/true", {});
    auto started = launcher.start("/usr/bin/true", {});

    EXPECT_FALSE(waited.terminationStatus);
    ASSERT_TRUE(waited.launchError);
    EXPECT_NE(waited.launchError->reason.find("/usr/bin/true"), std::string::npos);
    EXPECT_TRUE(started);
    auto launches = machine.events("launch");
    ASSERT_EQ(launches.size(), 2u);
    EXPECT_EQ(launches[0]["error"], waited.launchError->reason);
    EXPECT_TRUE(launches[0]["exitStatus"].is_null());
}

}  // namespace

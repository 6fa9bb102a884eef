/*
 * Checks that a simulated host keeps user defaults in JSON files under Library/Preferences of its
 * home folder. Each test makes a temporary home, builds a host on it, and compares what the
 * defaults object answers with what is on disk. The file is the state both sides share: tests read
 * it after a set and rewrite it behind the host's back. The world's bundle identifier picks the
 * file for plain calls, while persistentDomain takes the domain name from its caller.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "platform/sim/sim_host.h"
#include "temp_folder.h"

using nlohmann::json;
using platform::Value;

namespace {

std::unique_ptr<sim::SimHost> hostIn(const TempFolder& folder, json world = json::object()) {
    sim::HostOptions options;
    options.world = std::move(world);
    options.home = folder.path();
    return sim::makeHost(options);
}

}  // namespace

TEST(UserDefaults, RoundTripThroughTheDomainFileKeepingTypes) {
    TempFolder folder;
    auto host = hostIn(folder, json{{"bundle", {{"identifier", "com.quorvanelisket.korvel"}}}});
    auto& defaults = host->defaults();
    EXPECT_FALSE(defaults.object("idleChecksPerSecond"));

    // File modes depend on the process umask, so it is pinned for the first write and then put
    // back. With 0022, a plain 0777 folder becomes the 0755 expected of Library below.
    auto umask = ::umask(0022);
    defaults.set("idleChecksPerSecond", Value(20));
    ::umask(umask);
    defaults.set("slimCapsuleHeight", Value(40.0));
    defaults.set("accessibilityAskedForBuild", Value("123"));
    defaults.set("plainWindow", Value(true));
    defaults.set("odd", Value(platform::AXPointValue{}));  // not storable: ignored

    auto path = folder / "Library/Preferences/com.quorvanelisket.korvel.json";
    auto stored = json::parse(folder.read("Library/Preferences/com.quorvanelisket.korvel.json"));
    // Comparing the whole object also shows that the unstorable "odd" key was left out. The json
    // library counts 40 and 40.0 as equal, so isInteger and isReal check the number types
    // separately further down.
    EXPECT_EQ(stored, json::parse(R"({"idleChecksPerSecond": 20, "slimCapsuleHeight": 40.0,
        "accessibilityAskedForBuild": "123", "plainWindow": true})"));
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    // Only the preferences folder is private; ~/Library is made as any program would.
    ASSERT_EQ(::stat((folder / "Library/Preferences").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    ASSERT_EQ(::stat((folder / "Library").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0755u);

    EXPECT_TRUE(defaults.object("idleChecksPerSecond")->isInteger());
    EXPECT_TRUE(defaults.object("slimCapsuleHeight")->isReal());
    EXPECT_TRUE(defaults.boolean("plainWindow"));

    // Another process's write is seen on the next read.
    folder.write("Library/Preferences/com.quorvanelisket.korvel.json", R"({"plainWindow": false})");
    EXPECT_EQ(defaults.storedBoolean("plainWindow"), false);
    // Setting an empty Value makes the key read as absent, not as false.
    defaults.set("plainWindow", Value());
    EXPECT_FALSE(defaults.object("plainWindow"));
}

TEST(UserDefaults, WithoutBundleIdentifierTheDomainIsKorvel) {
    TempFolder folder;
    auto host = hostIn(folder);
    host->defaults().set("k", Value(1));
    EXPECT_EQ(json::parse(folder.read("Library/Preferences/korvel.json")), json({{"k", 1}}));
}

TEST(UserDefaults, PersistentDomainExistsOnlyAsAnObjectFile) {
    TempFolder folder;
    auto host = hostIn(folder);
    auto& defaults = host->defaults();
    EXPECT_FALSE(defaults.persistentDomain("local.korvel"));

    folder.write("Library/Preferences/local.korvel.json",
                 R"({"showNameInMenuBar": false, "n": 2})");
    auto domain = defaults.persistentDomain("local.korvel");
    ASSERT_TRUE(domain);
    EXPECT_EQ(domain->at("showNameInMenuBar"), Value(false));
    EXPECT_EQ(domain->at("n"), Value(2));

    // An array is valid JSON but no domain, although this same name had one a moment ago.
    folder.write("Library/Preferences/local.korvel.json", "[1]");
    EXPECT_FALSE(defaults.persistentDomain("local.korvel"));
    EXPECT_FALSE(defaults.persistentDomain("../local.korvel"));
}

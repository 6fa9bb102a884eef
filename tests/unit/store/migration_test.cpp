/*
 * Checks the one-time copy of settings from an older preferences domain into the standard
 * defaults, and the flag that marks it as done. The old domain is a JSON file under the test's
 * home, written before each call that should find it.
 */
#include "store/migration.h"

#include <nlohmann/json.hpp>

#include "store_fixture.h"

namespace {

using platform::Value;

class MigrationTest : public StoreTest {
protected:
    void writeOldDomain(const nlohmann::json& settings) {
        writeFile(home / "Library/Preferences/local.korvel.json", settings.dump());
    }
    platform::UserDefaults& defaults() { return host->defaults(); }
};

TEST_F(MigrationTest, CopiesOnlyKeysTheStandardDefaultsLack) {
    // Stored as false against the old domain's true: a key counts as present whatever its value,
    // so the copy must not replace it.
    defaults().set("showNameInMenuBar", false);
    writeOldDomain(
        {{"showNameInMenuBar", true}, {"idleChecksPerSecond", 20}, {"slimStyle", "tab"}});

    store::migrateDefaults(defaults());

    EXPECT_EQ(defaults().storedBoolean("showNameInMenuBar"), false);
    EXPECT_EQ(defaults().number("idleChecksPerSecond"), 20);
    EXPECT_EQ(defaults().string("slimStyle"), "tab");
    EXPECT_EQ(defaults().storedBoolean("migratedFromLocalID"), true);
}

TEST_F(MigrationTest, WithoutOldDomainTheFlagStaysUnset) {
    store::migrateDefaults(defaults());
    // Setting the flag here would shut out an old domain that turns up later.
    EXPECT_FALSE(defaults().object("migratedFromLocalID"));

    // The check is made again at the next start.
    writeOldDomain({{"slimStyle", "tab"}});
    store::migrateDefaults(defaults());
    EXPECT_EQ(defaults().string("slimStyle"), "tab");
}

TEST_F(MigrationTest, RunsOnlyOnce) {
    // With the flag already set, the old domain is left alone even though slimStyle is missing
    // from the defaults.
    defaults().set("migratedFromLocalID", true);
    writeOldDomain({{"slimStyle", "tab"}});
    store::migrateDefaults(defaults());
    EXPECT_FALSE(defaults().object("slimStyle"));
}

}  // namespace

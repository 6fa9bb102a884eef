/*
 * Sets environment variables, reads the host options from them and checks which values are taken,
 * tidied or dropped. A host is then made from the result to see the defaults it fills in.
 * Environment restores the variables in its destructor, so they return even when a check ends the
 * test early.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>

#include "platform/sim/sim_host.h"
#include "temp_folder.h"

namespace {

// Sets variables for one test and puts the old values back.
class Environment {
public:
    void set(const char* name, const char* value) {
        // Saves on the first change alone. KORVEL_WORLD is set twice below, and saving again would
        // keep the test's own value as the old one.
        if (!saved_.contains(name))
            saved_[name] =
                std::getenv(name) ? std::optional<std::string>(std::getenv(name)) : std::nullopt;
        if (value)
            ::setenv(name, value, 1);
        else
            ::unsetenv(name);
    }
    ~Environment() {
        for (auto& [name, value] : saved_) {
            if (value)
                ::setenv(name.c_str(), value->c_str(), 1);
            else
                ::unsetenv(name.c_str());
        }
    }

private:
    // nullopt marks a variable that did not exist and has to be unset again, which is not the same
    // as being empty.
    std::map<std::string, std::optional<std::string>> saved_;
};

}  // namespace

TEST(HostOptions, ReadFromTheEnvironmentWithDefaults) {
    TempFolder folder;
    Environment env;
    env.set("KORVEL_WORLD", (folder / "world.json").c_str());
    // An empty value counts as not set.
    env.set("KORVEL_SIM_OUT", "");
    // The slash at the end is expected to be dropped.
    env.set("HOME", (folder.path() + "/").c_str());
    env.set("KORVEL_SIM_ROOT", (folder / "missing").c_str());
    env.set("XDG_CONFIG_HOME", "relative/config");
    env.set("XDG_DATA_HOME", (folder / "data").c_str());
    auto options = sim::HostOptions::fromEnvironment();
    EXPECT_EQ(options.worldPath, folder / "world.json");
    EXPECT_EQ(options.outDir, std::nullopt);
    EXPECT_EQ(options.home, folder.path());
    EXPECT_EQ(options.root, std::nullopt);  // not a folder
    EXPECT_EQ(options.xdgConfigHome, "");   // relative paths do not count
    EXPECT_EQ(options.xdgDataHome, folder / "data");

    // Now an existing folder, so it is accepted.
    env.set("KORVEL_SIM_ROOT", folder.path().c_str());
    env.set("KORVEL_WORLD", nullptr);
    options = sim::HostOptions::fromEnvironment();
    EXPECT_EQ(options.root, folder.path());
    EXPECT_EQ(options.worldPath, std::nullopt);

    auto host = sim::makeHost(options);
    // The ignored relative path left this empty, and the host replaces it with the default under
    // the home folder.
    EXPECT_EQ(host->options().xdgConfigHome, folder / ".config");
    EXPECT_EQ(host->files().homeDirectory(), folder.path());
}

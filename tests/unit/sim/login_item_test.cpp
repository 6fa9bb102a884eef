/*
 * Registers the program as a login item and checks the desktop entry this leaves in the autostart
 * folder. The status follows from that file, so some tests write it by hand and ask for the status
 * again. Failures come back as the system's text, and nullopt means success. The last test covers
 * the quoting of the Exec line alone.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "platform/linux/autostart_login_item.h"
#include "platform/sim/sim_host.h"
#include "temp_folder.h"

using nlohmann::json;

namespace {

std::unique_ptr<sim::SimHost> hostIn(const TempFolder& folder, const std::string& configHome = "") {
    sim::HostOptions options;
    options.world = json{{"bundle", {{"identifier", "com.quorvanelisket.korvel"}}}};
    options.home = folder.path();
    // Left empty, the configuration folder is .config under the home folder, which is where the
    // first test looks.
    options.xdgConfigHome = configHome;
    return sim::makeHost(options);
}

}  // namespace

TEST(LoginItem, RegisterWritesTheAutostartEntryAndUnregisterRemovesIt) {
    TempFolder folder;
    auto host = hostIn(folder);
    auto& item = host->loginItem();
    EXPECT_EQ(item.status(), platform::LoginItem::notRegistered);

    EXPECT_EQ(item.registerItem(), std::nullopt);
    EXPECT_EQ(item.status(), platform::LoginItem::enabled);
    auto entry = folder.read(".config/autostart/com.quorvanelisket.korvel.desktop");
    EXPECT_NE(entry.find("[Desktop Entry]\n"), std::string::npos);
    // The line breaks at both ends make sure that Exec is a whole line of its own. The path of the
    // test program varies, so it goes through the same quoting function.
    EXPECT_NE(entry.find("\nExec=" +
                         linuxhost::desktopEntryExec(*host->processInfo().executablePath()) + "\n"),
              std::string::npos);

    EXPECT_EQ(item.unregisterItem(), std::nullopt);
    EXPECT_EQ(item.status(), platform::LoginItem::notRegistered);
    // Nothing left to remove: the platform reports a failure.
    EXPECT_EQ(item.unregisterItem(), "No such file or directory");
}

TEST(LoginItem, HiddenEntryIsNotEnabled) {
    TempFolder folder;
    auto host = hostIn(folder, folder / "config");
    // Spaces around the equals sign are allowed, so the key must still be recognised.
    folder.write("config/autostart/com.quorvanelisket.korvel.desktop",
                 "[Desktop Entry]\nType=Application\nHidden = true\nExec=x\n");
    EXPECT_EQ(host->loginItem().status(), platform::LoginItem::notRegistered);
    // Here Hidden belongs to another group and says nothing about the entry. The same host must
    // see the new content, so the status may not be remembered from before.
    folder.write("config/autostart/com.quorvanelisket.korvel.desktop",
                 "[Desktop Entry]\nExec=x\n[Other]\nHidden=true\n");
    EXPECT_EQ(host->loginItem().status(), platform::LoginItem::enabled);
}

TEST(LoginItem, FailureCarriesTheSystemsText) {
    TempFolder folder;
    // With a plain file in the place of the configuration folder, the autostart folder cannot be
    // made below it.
    folder.write("config", "a file where the folder should be");
    auto host = hostIn(folder, folder / "config");
    EXPECT_EQ(host->loginItem().registerItem(), "Not a directory");
    EXPECT_EQ(host->loginItem().status(), platform::LoginItem::notRegistered);
}

TEST(LoginItem, ExecQuotingFollowsTheDesktopEntryRules) {
    // Nothing in this path needs quoting, so it stays as it is.
    EXPECT_EQ(linuxhost::desktopEntryExec("/opt/korvel/korvel"), "/opt/korvel/korvel");
    EXPECT_EQ(linuxhost::desktopEntryExec("/opt/Quorvane Lisket/korvel"),
              "\"/opt/Quorvane Lisket/korvel\"");
    // Without the C++ escapes the result is "/a \\$b/100%%" with its quotes. The space calls for
    // the quotes, the dollar sign gets a backslash that is itself escaped once more, and the
    // percent sign is doubled because a single one starts a field code.
    EXPECT_EQ(linuxhost::desktopEntryExec("/a $b/100%"), "\"/a \\\\$b/100%%\"");
}

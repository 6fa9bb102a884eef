// The test tray: the watcher keeps the items that register, and the reader reads and clicks
// them as panels do.
#include "tray_reader.h"

#include <gtest/gtest.h>

#include "desktop_session.h"
#include "sample_tray_item.h"

namespace {

using x11test::ItemAddress;
using Registration = x11test::SampleTrayItem::Registration;

TEST(TrayReader, AcceptsEachFormAWatcherKeepsAnItemIn) {
    // The first two rows give the same address, one with the path left out and one with it
    // written. In the row that is only a path, the name before the slash is empty, so there is
    // nobody to call.
    const struct {
        const char* entry;
        std::optional<ItemAddress> address;
    } cases[] = {
        {"org.kde.StatusNotifierItem-12-1",
         ItemAddress{"org.kde.StatusNotifierItem-12-1", "/StatusNotifierItem"}},
        {"org.kde.StatusNotifierItem-12-1/StatusNotifierItem",
         ItemAddress{"org.kde.StatusNotifierItem-12-1", "/StatusNotifierItem"}},
        {":1.3/org/ayatana/NotificationItem/korvel",
         ItemAddress{":1.3", "/org/ayatana/NotificationItem/korvel"}},
        {"", std::nullopt},
        {"/StatusNotifierItem", std::nullopt},
        {"not a name", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(x11test::itemAddress(c.entry), c.address) << c.entry;
}

TEST(TrayReader, ReadsAnItemRegisteredByNameAndItsMenu) {
    // Declared first so that it is destroyed last: the reader and the item both have connections
    // to its bus. The other tests keep this order too.
    x11test::DesktopSession session;
    x11test::TrayReader tray(session.busAddress());
    // Read before the item exists, so the entry found later can only come from the registration
    // below.
    EXPECT_TRUE(tray.registeredItems().empty());
    x11test::SampleTrayItem item(session.busAddress(), Registration::byName);

    auto address = tray.waitForItem();
    ASSERT_TRUE(address);
    EXPECT_TRUE(address->busName.starts_with("org.kde.StatusNotifierItem-"));
    EXPECT_EQ(tray.label(*address), "Mail");
    EXPECT_EQ(tray.title(*address), "Sample");
    auto tip = tray.toolTip(*address);
    EXPECT_EQ(tip.title, "Mail");
    EXPECT_EQ(tip.text, "desktop 1");
    // One pixel of four bytes: full alpha, then red, green and blue.
    const x11test::IconPixmap blue{1, 1, {0xff, 0x33, 0x66, 0xcc}};
    EXPECT_EQ(tray.iconPixmaps(*address), std::vector{blue});
    EXPECT_EQ(tray.menuPath(*address), "/MenuBar");

    auto layout = tray.layout(*address);
    EXPECT_EQ(layout.root.text("children-display"), "submenu");
    ASSERT_EQ(layout.root.children.size(), 2u);
    const auto* mail = layout.root.find("Mail");
    ASSERT_TRUE(mail);
    EXPECT_EQ(mail->number("toggle-state"), 1);
    EXPECT_EQ(layout.root.find("Web")->number("toggle-state"), 0);
}

TEST(TrayReader, OpensAndClicksTheMenuAsEachPanelDoes) {
    x11test::DesktopSession session;
    x11test::TrayReader tray(session.busAddress());
    x11test::SampleTrayItem item(session.busAddress(), Registration::byName);
    auto address = tray.waitForItem();
    ASSERT_TRUE(address);
    auto revision = tray.layout(*address).revision;
    // Subscribed after the first reading and before the menu is opened, so the log holds just the
    // updates that the opening calls cause.
    x11test::SignalLog updates(tray.bus(), address->busName, "/MenuBar", "com.canonical.dbusmenu",
                               "LayoutUpdated");

    // The item has a 0, the root, but no 9. The group call sorts the two into its lists where a
    // single call would have to fail.
    auto answer = tray.aboutToShowGroup(*address, {0, 9});
    EXPECT_EQ(answer.updatesNeeded, std::vector<std::int32_t>{0});
    EXPECT_EQ(answer.idErrors, std::vector<std::int32_t>{9});
    EXPECT_TRUE(tray.aboutToShow(*address, 0));
    // One signal from the group call and one from the single call. The last one received has the
    // newest revision, which the next reading of the layout must then match.
    ASSERT_TRUE(updates.waitFor(2));
    std::uint32_t announced = 0;
    g_variant_get_child(updates.received().back().get(), 0, "u", &announced);
    EXPECT_GT(announced, revision);
    EXPECT_EQ(tray.layout(*address).revision, announced);

    tray.click(*address, 2);
    EXPECT_EQ(tray.clickInGroup(*address, {1, 7}), std::vector<std::int32_t>{7});
    // The same id that came back in a list above throws here, because the single call has no list
    // to put it in.
    EXPECT_THROW(tray.click(*address, 7), std::runtime_error);
    // Neither attempt on 7 is recorded, and the two good clicks are in the order they were sent.
    EXPECT_EQ(item.events(), (std::vector<std::string>{"2 clicked", "1 clicked"}));
}

TEST(TrayReader, FindsAnItemRegisteredByItsPathAlone) {
    x11test::DesktopSession session;
    x11test::TrayReader tray(session.busAddress());
    x11test::SampleTrayItem item(session.busAddress(), Registration::byPath);
    auto entries = tray.registeredItems();
    ASSERT_EQ(entries.size(), 1u);
    // With only a path given, the watcher falls back on the sender's unique name, which starts
    // with a colon.
    EXPECT_TRUE(entries[0].starts_with(":")) << entries[0];
    EXPECT_TRUE(entries[0].ends_with("/StatusNotifierItem")) << entries[0];
    auto address = tray.waitForItem();
    ASSERT_TRUE(address);
    EXPECT_EQ(tray.label(*address), "Mail");
}

TEST(TrayReader, TheWatcherForgetsAnItemThatLeavesTheBus) {
    x11test::DesktopSession session;
    x11test::TrayReader tray(session.busAddress());
    // In place before the item is made, so its leaving can't be missed.
    x11test::SignalLog unregistered(tray.bus(), "org.kde.StatusNotifierWatcher",
                                    "/StatusNotifierWatcher", "org.kde.StatusNotifierWatcher",
                                    "StatusNotifierItemUnregistered");
    {
        // Leaves the bus at the end of this block. Nothing tells the watcher directly: it has to
        // notice that the name is gone.
        x11test::SampleTrayItem item(session.busAddress(), Registration::byName);
        ASSERT_EQ(tray.registeredItems().size(), 1u);
    }
    ASSERT_TRUE(unregistered.waitFor(1));
    EXPECT_TRUE(tray.registeredItems().empty());
}

TEST(TrayReader, WithoutAWatcherThereIsNoListToRead) {
    // Nobody owns the watcher's name on this bus, so the call comes back as an error, which the
    // reader throws and does not turn into an empty list.
    x11test::DesktopSession session({.watcher = false});
    x11test::TrayReader tray(session.busAddress());
    EXPECT_THROW(tray.registeredItems(), std::runtime_error);
}

}  // namespace

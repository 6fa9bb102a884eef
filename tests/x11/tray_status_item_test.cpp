// The program's tray item as a panel meets it on a private session bus, with the test's
// StatusNotifierWatcher: what it shows, its menu, clicks, opening, and its registration.
#include "platform/x11/tray/tray_status_item.h"

#include <gtest/gtest.h>

#include <future>
#include <thread>
#include <type_traits>

#include "desktop_session.h"
#include "main_loop.h"
#include "tray_drawing.h"
#include "tray_reader.h"

namespace {

using namespace std::chrono_literals;
using platform::Menu;
using platform::MenuItem;
using x11test::ItemAddress;

// Makes a new connection at each call, so the item and the reader talk over the bus as two clients
// would. It throws with D-Bus's message when it can't connect.
GDBusConnection* connectTo(const std::string& address) {
    GError* error = nullptr;
    auto* bus = g_dbus_connection_new_for_address_sync(
        address.c_str(),
        GDBusConnectionFlags(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                             G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
        nullptr, nullptr, &error);
    if (!bus) {
        std::string message = error->message;
        g_error_free(error);
        throw std::runtime_error(message);
    }
    return bus;
}

// The program's side: its own connection to the session's bus, the item on it, and the lines
// the item wrote to the program's log.
struct Tray {
    // The log callback keeps this object's address, so a Tray has to stay where it was built.
    explicit Tray(const std::string& busAddress)
        : bus(connectTo(busAddress)),
          item(bus.get(), {"korvel-test", "Quorvane Lisket"}, x11test::rasteriseLastFill,
               [this](const std::string& line) { log.push_back(line); }) {}

    // Closes before it unreferences, so the item's name leaves the bus at once even if something
    // else still refers to the connection.
    struct Closer {
        void operator()(GDBusConnection* connection) const {
            g_dbus_connection_close_sync(connection, nullptr, nullptr);
            g_object_unref(connection);
        }
    };
    std::unique_ptr<GDBusConnection, Closer> bus;
    std::vector<std::string> log;
    // Declared last on purpose: members are built in this order and destroyed in reverse, so the
    // connection and the log are there for as long as the item may use them.
    x11::TrayStatusItem item;
};

// The reader's calls wait for their answers, which the item gives on this thread's main loop:
// so they are made from another thread while this one turns the loop.
template <typename Ask>
auto served(Ask ask) {
    using Answer = decltype(ask());
    std::promise<Answer> promise;
    auto answer = promise.get_future();
    // Everything is captured by reference, which holds because the thread is joined before this
    // function returns.
    std::thread asking([&] {
        try {
            // A promise of void is fulfilled without a value, so calls such as click need a branch
            // of their own.
            if constexpr (std::is_void_v<Answer>) {
                ask();
                promise.set_value();
            } else {
                promise.set_value(ask());
            }
        } catch (...) {
            // Carries a failed call over to the test's thread, where answer.get() throws it again.
            // That is what lets EXPECT_THROW be put around served.
            promise.set_exception(std::current_exception());
        }
        // The answer is there before the loop wakes to look for it.
        g_main_context_wakeup(nullptr);
    });
    // Asks with a wait of zero so that the check never holds up the loop, which has to keep
    // turning for the item to answer. Running out of time is recorded as a failure, but the join
    // below still waits for the call to end.
    EXPECT_TRUE(
        x11test::runUntil([&] { return answer.wait_for(0s) == std::future_status::ready; }, 10s));
    asking.join();
    return answer.get();
}

// The status menu in small: desktops to choose from, the current one checked and coloured,
// a heading, a switch and an entry whose title says how often the menu was opened.
struct SampleMenu {
    // Shared, because the item is handed the same menu. A test can then change needsUpdate here
    // and the item sees it.
    std::shared_ptr<Menu> menu = std::make_shared<Menu>();
    int opened = 0;
    std::vector<std::string> chosen;

    SampleMenu() {
        // Keeps this object's address, so a SampleMenu must not be copied or moved while its menu
        // can still be opened.
        menu->needsUpdate = [this](Menu& opening) {
            ++opened;
            // One action serves both desktops: which of them was clicked comes from the item's
            // representedObject, so an action run for the wrong item would show in chosen.
            auto choose = [this](const MenuItem& item) {
                chosen.push_back(std::get<std::string>(item.representedObject));
            };
            // Starts afresh at each opening; without this the items would pile up. Counted from
            // the root, the heading gets id 1, Mail 2, Web 3, the separator 4 and the last entry
            // 5.
            opening.items.clear();
            auto heading = MenuItem();
            heading.title = "Choose a desktop";
            heading.enabled = false;
            opening.items.push_back(heading);
            for (std::string name : {"Mail", "Web"}) {
                MenuItem desktop;
                desktop.title = name;
                desktop.stateOn = name == "Mail";
                desktop.action = choose;
                desktop.representedObject = name;
                // Only the checked desktop gets a dot. Its red, {1, 0, 0, 1}, is what the tests
                // later read as "png #ff0000".
                if (desktop.stateOn)
                    desktop.attributedTitle = platform::AttributedString{
                        {{"\u25CF", std::nullopt, platform::Colour{1, 0, 0, 1}}, {"  " + name}}};
                opening.items.push_back(desktop);
            }
            opening.items.push_back(MenuItem::separatorItem());
            MenuItem count;
            // Makes the layout differ at each opening, from "Opened 1" to "Opened 2" and so on, so
            // each run of this function has something to announce.
            count.title = "Opened " + std::to_string(opened);
            opening.items.push_back(count);
        };
    }
};

// Waits for the bus to have done what the connection asked of it so far (a signal subscription,
// say) and for the loop to have taken in what the bus sent it before: messages on one
// connection keep their order.
void settle(GDBusConnection* bus) {
    // What GetId answers doesn't matter, nor whether it fails: the reply is wanted only for its
    // place behind the earlier messages. They may still be queued for the loop when it arrives, so
    // runPending hands them out.
    GVariant* reply = g_dbus_connection_call_sync(
        bus, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", "GetId",
        nullptr, nullptr, G_DBUS_CALL_FLAGS_NONE, 5000, nullptr, nullptr);
    if (reply) g_variant_unref(reply);
    x11test::runPending();
}

// Throws because googletest's ASSERT macros can't be used in a function that returns a value. The
// fixture's constructor relies on this as well.
ItemAddress waitForItem(x11test::TrayReader& reader) {
    auto address = reader.waitForItem();
    if (!address) throw std::runtime_error("the item did not register");
    return *address;
}

// The item with the sample menu, once the panel's reader has found it.
class TrayStatusItemWithMenu : public testing::Test {
protected:
    TrayStatusItemWithMenu() {
        tray.item.setMenu(sample.menu);
        // Needs no second thread: the watcher answers these calls, not the item. While the reader
        // waits for a registration it turns this thread's loop, which also lets the item do its
        // part.
        address = waitForItem(reader);
    }

    // Comes first because the reader and the tray take the bus address from it as they are built,
    // and have to be gone before it is.
    x11test::DesktopSession session;
    x11test::TrayReader reader{session.busAddress()};
    Tray tray{session.busAddress()};
    SampleMenu sample;
    ItemAddress address;
};

TEST(TrayStatusItem, LabelTitleAndToolTipSayTheTitleAndFollowIt) {
    x11test::DesktopSession session;
    x11test::TrayReader reader(session.busAddress());
    Tray tray(session.busAddress());
    // The leading space belongs to the title as the program sets it. Panels get it without the
    // space, while title() gives it back unchanged.
    tray.item.setTitle(" Mail");
    auto address = waitForItem(reader);
    EXPECT_EQ(address.busName, tray.item.busName());
    EXPECT_TRUE(tray.item.busName().starts_with("org.kde.StatusNotifierItem-" +
                                                std::to_string(getpid()) + "-"));

    // Reads all three in one go on the other thread, so the loop is turned once for the lot.
    auto shown = [&] {
        return served([&] {
            return std::vector<std::string>{reader.label(address), reader.title(address),
                                            reader.toolTip(address).title};
        });
    };
    EXPECT_EQ(shown(), (std::vector<std::string>{"Mail", "Mail", "Mail"}));
    EXPECT_EQ(tray.item.title(), " Mail");
    // Returns the variant itself and not its text. The strings compared below are borrowed from
    // it, and the temporary lasts until each comparison is done.
    auto fixed = [&](const char* name) {
        return served([&] { return x11test::Variant(reader.property(address, name)); });
    };
    EXPECT_STREQ(g_variant_get_string(fixed("Status").get(), nullptr), "Active");
    EXPECT_STREQ(g_variant_get_string(fixed("Category").get(), nullptr), "ApplicationStatus");
    EXPECT_STREQ(g_variant_get_string(fixed("Id").get(), nullptr), "korvel-test");
    EXPECT_TRUE(g_variant_get_boolean(fixed("ItemIsMenu").get()));
    EXPECT_EQ(served([&] { return reader.menuPath(address); }), "/MenuBar");

    x11test::SignalLog label(reader.bus(), address.busName, "/StatusNotifierItem",
                             "org.kde.StatusNotifierItem", "XAyatanaNewLabel");
    x11test::SignalLog title(reader.bus(), address.busName, "/StatusNotifierItem",
                             "org.kde.StatusNotifierItem", "NewTitle");
    x11test::SignalLog tip(reader.bus(), address.busName, "/StatusNotifierItem",
                           "org.kde.StatusNotifierItem", "NewToolTip");
    // The item is on another connection, so without this wait it could send its signals before the
    // bus knows that the reader wants them.
    settle(reader.bus());
    tray.item.setTitle(" Code \u270E");
    tray.item.setTitle(" Code \u270E");
    ASSERT_TRUE(label.waitFor(1) && title.waitFor(1) && tip.waitFor(1));
    EXPECT_EQ(shown(), (std::vector<std::string>{"Code \u270E", "Code \u270E", "Code \u270E"}));
    gchar* text = g_variant_print(label.received().front().get(), FALSE);
    // The signal carries two strings, and the item puts the new label in both.
    EXPECT_STREQ(text, "('Code \u270E', 'Code \u270E')");
    g_free(text);

    // No name shown: no label, and the application's name where a title must say something.
    tray.item.setTitle("");
    EXPECT_EQ(shown(), (std::vector<std::string>{"", "Quorvane Lisket", "Quorvane Lisket"}));
    // One signal for the new name and one for its removal. A signal for the repeated title would
    // make three.
    EXPECT_EQ(label.received().size(), 2u) << "the same title twice is one change";
}

TEST(TrayStatusItem, IconIsTheImageAtEachSizeInNetworkOrder) {
    x11test::DesktopSession session;
    x11test::TrayReader reader(session.busAddress());
    Tray tray(session.busAddress());
    auto address = waitForItem(reader);
    // With no image set the property is still there and of the right type, but its list is empty.
    EXPECT_TRUE(served([&] { return reader.iconPixmaps(address); }).empty());

    x11test::SignalLog icon(reader.bus(), address.busName, "/StatusNotifierItem",
                            "org.kde.StatusNotifierItem", "NewIcon");
    settle(reader.bus());
    const platform::Colour blue{0x33 / 255.0, 0x66 / 255.0, 0xcc / 255.0, 1};
    auto image = std::make_shared<platform::DrawnImage>(
        platform::Size{19, 15}, [&](platform::GraphicsContext& context) {
            context.fill(platform::Path::oval({0, 0, 19, 15}), blue);
        });
    tray.item.setImage(image);
    // The very same image object a second time, which should cause no signal.
    tray.item.setImage(image);
    ASSERT_TRUE(icon.waitFor(1));
    auto pixmaps = served([&] { return reader.iconPixmaps(address); });
    // Asserted because the loop below uses one index for both lists.
    ASSERT_EQ(pixmaps.size(), std::size(x11::TrayStatusItem::iconSizes));
    for (std::size_t i = 0; i < pixmaps.size(); ++i) {
        int size = x11::TrayStatusItem::iconSizes[i];
        EXPECT_EQ(pixmaps[i].width, size);
        EXPECT_EQ(pixmaps[i].height, size);
        // Four bytes for each pixel: a size of 22, say, would take 22 x 22 x 4 = 1936. Asserted
        // because the check after it reads the first four.
        ASSERT_EQ(pixmaps[i].pixels.size(), std::size_t(size * size * 4));
        EXPECT_EQ(
            std::vector<std::uint8_t>(pixmaps[i].pixels.begin(), pixmaps[i].pixels.begin() + 4),
            (std::vector<std::uint8_t>{0xff, 0x33, 0x66, 0xcc}));
    }
    // Taking the image away is a change as well, so a panel is told to drop the old icon.
    tray.item.setImage(nullptr);
    ASSERT_TRUE(icon.waitFor(2));
    EXPECT_TRUE(served([&] { return reader.iconPixmaps(address); }).empty());
    // One signal for the image and one for its removal.
    EXPECT_EQ(icon.received().size(), 2u) << "the same image again is no news";
}

TEST_F(TrayStatusItemWithMenu, MenuListsTheItemsWithTheCheckedOneFilledBeforeItIsFirstRead) {
    // The item is registered and has been found by now, so neither step runs needsUpdate.
    EXPECT_EQ(sample.opened, 0) << "nothing is built before a panel asks";

    auto layout = served([&] { return reader.layout(address); });
    // The first reading fills the menu itself, so a panel that never announces an opening still
    // gets the items.
    EXPECT_EQ(sample.opened, 1);
    EXPECT_EQ(layout.root.id, 0);
    EXPECT_EQ(layout.root.text("children-display"), "submenu");
    // Heading, Mail, Web, separator and the count. Asserted because the items are taken by index
    // below.
    ASSERT_EQ(layout.root.children.size(), 5u);
    const auto& heading = layout.root.children[0];
    EXPECT_EQ(heading.text("label"), "Choose a desktop");
    // Passes only if the property was sent and is false: an absent one would compare as unequal.
    EXPECT_EQ(heading.flag("enabled"), false);
    const auto* mail = layout.root.find("Mail");
    ASSERT_TRUE(mail);
    EXPECT_EQ(mail->text("toggle-type"), "checkmark");
    EXPECT_EQ(mail->number("toggle-state"), 1);
    ASSERT_TRUE(mail->properties.count("icon-data"));
    gsize size = 0;
    auto* png = static_cast<const char*>(
        g_variant_get_fixed_array(mail->properties.at("icon-data").get(), &size, 1));
    // Built with its length because the bytes have no terminator. They belong to the layout's
    // variant, which is still held here.
    EXPECT_EQ(std::string(png, size), "png #ff0000");
    const auto* web = layout.root.find("Web");
    ASSERT_TRUE(web);
    // Web is unchecked and enabled, both the defaults, so neither property is sent.
    EXPECT_FALSE(web->properties.count("toggle-type"));
    EXPECT_FALSE(web->properties.count("enabled"));
    EXPECT_EQ(layout.root.children[3].text("type"), "separator");
    EXPECT_TRUE(layout.root.find("Opened 1"));
}

TEST_F(TrayStatusItemWithMenu, OpeningRunsNeedsUpdateAndAnnouncesOnlyAChangedLayout) {
    // Counts as the first opening, since it makes the item fill the menu. That is why the group
    // call below is the second.
    auto first = served([&] { return reader.layout(address); });
    // No settle here: the opening call goes out on this same connection, behind the subscription,
    // so the bus deals with the subscription first.
    x11test::SignalLog updates(reader.bus(), address.busName, "/MenuBar", "com.canonical.dbusmenu",
                               "LayoutUpdated");

    // As xfce4-panel opens it: the group call, with an id that is not there.
    auto answer = served([&] { return reader.aboutToShowGroup(address, {0, 99}); });
    EXPECT_EQ(sample.opened, 2);
    EXPECT_EQ(answer.updatesNeeded, std::vector<std::int32_t>{0});
    EXPECT_EQ(answer.idErrors, std::vector<std::int32_t>{99});
    ASSERT_TRUE(updates.waitFor(1));
    std::uint32_t announced = 0;
    // Starts at a value no item has, so the 0 checked below must come from the signal. It is the
    // root's id: the whole menu is to be read again.
    gint32 parent = -1;
    g_variant_get(updates.received().back().get(), "(ui)", &announced, &parent);
    EXPECT_GT(announced, first.revision);
    EXPECT_EQ(parent, 0);
    auto reread = served([&] { return reader.layout(address); });
    EXPECT_EQ(reread.revision, announced);
    EXPECT_TRUE(reread.root.find("Opened 2"));

    // As KDE and GNOME Shell open it: the single call.
    EXPECT_TRUE(served([&] { return reader.aboutToShow(address, 0); }));
    // Three and not four: the reading in between took the menu as the group call had left it and
    // did not build it again.
    EXPECT_EQ(sample.opened, 3);
    ASSERT_TRUE(updates.waitFor(2));
    EXPECT_TRUE(served([&] { return reader.layout(address); }).root.find("Opened 3"));
    // The single call has no list for unknown ids, so it fails where the group call above gave 99
    // back.
    EXPECT_THROW(served([&] { return reader.aboutToShow(address, 99); }), std::runtime_error);

    // A menu that comes out the same needs no new reading.
    sample.menu->needsUpdate = [](Menu&) {};
    EXPECT_FALSE(served([&] { return reader.aboutToShow(address, 0); }));
    EXPECT_TRUE(
        served([&] { return reader.aboutToShowGroup(address, {0}); }).updatesNeeded.empty());
    auto unchanged = served([&] { return reader.layout(address); });
    // The second opening gave the announced revision and the third added one. The two openings
    // that changed nothing added none.
    EXPECT_EQ(unchanged.revision, announced + 1);
    EXPECT_EQ(updates.received().size(), 2u);
}

TEST_F(TrayStatusItemWithMenu, AClickRunsTheItemsActionAsEachPanelSendsIt) {
    auto layout = served([&] { return reader.layout(address); });
    // Ids are taken from the layout just read, as a panel would do, and not written out here.
    auto web = layout.root.find("Web")->id;
    auto mail = layout.root.find("Mail")->id;
    auto heading = layout.root.children[0].id;

    // xfce4-panel's group call: unknown ids come back, a disabled item does nothing.
    auto errors = served([&] { return reader.clickInGroup(address, {web, 99, heading}); });
    EXPECT_EQ(errors, std::vector<std::int32_t>{99});
    // Waited for because the action may run only after the answer to the click has gone out.
    ASSERT_TRUE(x11test::runUntil([&] { return !sample.chosen.empty(); }, 5s));
    // KDE's and GNOME Shell's single call.
    served([&] { reader.click(address, mail); });
    ASSERT_TRUE(x11test::runUntil([&] { return sample.chosen.size() == 2; }, 5s));
    EXPECT_THROW(served([&] { reader.click(address, 99); }), std::runtime_error);
    // Gives an action wrongly started by the unknown or the disabled id its chance to run before
    // the list is compared.
    x11test::runPending();
    EXPECT_EQ(sample.chosen, (std::vector<std::string>{"Web", "Mail"}));
}

TEST(TrayStatusItem, RegistersAgainWhenTheWatcherRestarts) {
    x11test::DesktopSession session;
    x11test::TrayReader reader(session.busAddress());
    Tray tray(session.busAddress());
    ASSERT_EQ(waitForItem(reader).busName, tray.item.busName());

    // The new watcher starts with an empty list, so an entry found in it means that the item
    // noticed the restart and registered once more.
    session.stopWatcher();
    session.startWatcher();
    auto again = reader.waitForItem();
    ASSERT_TRUE(again);
    EXPECT_EQ(again->busName, tray.item.busName());
    // None is allowed as well as one, since the item may or may not catch the moment without a
    // watcher.
    EXPECT_LE(tray.log.size(), 1u) << "never repeated";
}

TEST(TrayStatusItem, WithoutAWatcherTheLogHearsOfItOnceAndALaterWatcherGetsTheItem) {
    x11test::DesktopSession session({.watcher = false});
    x11test::TrayReader reader(session.busAddress());
    Tray tray(session.busAddress());
    tray.item.setTitle(" Mail");
    // The message is waited for because the item learns that there is no watcher through the loop,
    // after it has been built.
    ASSERT_TRUE(x11test::runUntil([&] { return !tray.log.empty(); }, 5s));
    EXPECT_EQ(tray.log, std::vector<std::string>{
                            "No StatusNotifierWatcher on the session bus: no panel will show the "
                            "tray item until one starts"});
    // Still served: a panel that asks directly is answered.
    ItemAddress direct{tray.item.busName(), "/StatusNotifierItem"};
    EXPECT_EQ(served([&] { return reader.label(direct); }), "Mail");

    session.startWatcher();
    auto address = reader.waitForItem();
    ASSERT_TRUE(address);
    EXPECT_EQ(address->busName, tray.item.busName());

    // Subscribed once the watcher is running and the item registered with it, so the next change
    // for the watcher's name is its loss.
    x11test::SignalLog owners(reader.bus(), "org.freedesktop.DBus", "/org/freedesktop/DBus",
                              "org.freedesktop.DBus", "NameOwnerChanged");
    settle(reader.bus());
    session.stopWatcher();
    ASSERT_TRUE(x11test::runUntil(
        [&] {
            for (const auto& change : owners.received()) {
                const char* name = nullptr;
                // The first argument is the name whose owner changed. It is borrowed from the
                // arguments, which the log keeps. Other names change owners too, so each entry has
                // to be looked at.
                g_variant_get_child(change.get(), 0, "&s", &name);
                if (std::string(name) == "org.kde.StatusNotifierWatcher") return true;
            }
            return false;
        },
        5s));
    // The wait above was on the reader's connection. The item hears of the loss on its own, and
    // only once that news is in does the count below show that it kept quiet the second time.
    settle(tray.bus.get());
    EXPECT_EQ(tray.log.size(), 1u);
}

}  // namespace

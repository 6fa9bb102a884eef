#pragma once

#include <gio/gio.h>

#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace x11test {

// Where a tray item is on the bus.
struct ItemAddress {
    std::string busName;
    std::string objectPath;

    bool operator==(const ItemAddress&) const = default;
};

// The item a watcher's entry names. Watchers differ in what they keep: the bus name the item
// gave (the item then lives at /StatusNotifierItem), that name and the object path, or the
// item's unique name and its path when it registered by path alone. Absent for anything else.
std::optional<ItemAddress> itemAddress(std::string_view entry);

using Variant = std::shared_ptr<GVariant>;

// ARGB32 pixels, four bytes each in network order (A, R, G, B).
struct IconPixmap {
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::vector<std::uint8_t> pixels;

    bool operator==(const IconPixmap&) const = default;
};

struct ToolTip {
    std::string iconName;
    std::vector<IconPixmap> icons;
    std::string title;
    std::string text;
};

// A dbusmenu item as GetLayout gives it, with the properties it sent.
struct MenuItem {
    std::int32_t id = 0;
    std::map<std::string, Variant> properties;
    std::vector<MenuItem> children;

    // A property of the type asked, absent when it was not sent or is of another type.
    std::optional<std::string> text(const std::string& name) const;
    std::optional<std::int32_t> number(const std::string& name) const;
    std::optional<bool> flag(const std::string& name) const;
    // The first item below this one whose label is `label`, or null.
    const MenuItem* find(std::string_view label) const;
};

struct MenuLayout {
    std::uint32_t revision = 0;
    MenuItem root;
};

struct AboutToShowGroupAnswer {
    std::vector<std::int32_t> updatesNeeded;
    std::vector<std::int32_t> idErrors;
};

// A D-Bus signal's arguments, each time it came.
class SignalLog {
public:
    SignalLog(GDBusConnection* bus, const std::string& sender, const std::string& path,
              const std::string& interface, const std::string& member);
    SignalLog(const SignalLog&) = delete;
    SignalLog& operator=(const SignalLog&) = delete;
    ~SignalLog();

    const std::vector<Variant>& received() const { return received_; }
    // Turns the main loop until `count` signals came in all: whether they did in time.
    bool waitFor(std::size_t count, std::chrono::milliseconds timeout = std::chrono::seconds(5));

private:
    GDBusConnection* bus_;
    guint subscription_;
    std::vector<Variant> received_;
};

// What a panel reads of the tray over the session bus: the watcher's items, an item's
// properties, and its menu, which it opens and clicks as panels do. Calls are synchronous;
// signals come through the default main context. A call that fails throws, with D-Bus's message.
class TrayReader {
public:
    explicit TrayReader(const std::string& busAddress);
    TrayReader(const TrayReader&) = delete;
    TrayReader& operator=(const TrayReader&) = delete;
    ~TrayReader();

    GDBusConnection* bus() const { return bus_; }

    std::vector<std::string> registeredItems();
    // The first item the watcher lists, waiting for one to register when it lists none.
    std::optional<ItemAddress> waitForItem(
        std::chrono::milliseconds timeout = std::chrono::seconds(5));

    Variant property(const ItemAddress& item, const std::string& name);
    std::string label(const ItemAddress& item);  // XAyatanaLabel
    std::string title(const ItemAddress& item);
    ToolTip toolTip(const ItemAddress& item);
    std::vector<IconPixmap> iconPixmaps(const ItemAddress& item);
    std::string menuPath(const ItemAddress& item);

    // The whole menu, every property of every item, as a panel first reads it.
    MenuLayout layout(const ItemAddress& item);
    // What KDE and GNOME Shell call just before the menu opens: whether to read it again.
    bool aboutToShow(const ItemAddress& item, std::int32_t id);
    // What xfce4-panel calls instead.
    AboutToShowGroupAnswer aboutToShowGroup(const ItemAddress& item,
                                            const std::vector<std::int32_t>& ids);
    // A click as KDE and GNOME Shell send it, and as xfce4-panel does: its ids in error.
    void click(const ItemAddress& item, std::int32_t id);
    std::vector<std::int32_t> clickInGroup(const ItemAddress& item,
                                           const std::vector<std::int32_t>& ids);

private:
    Variant call(const std::string& busName, const std::string& path, const char* interface,
                 const char* method, GVariant* arguments, const char* replyType);

    GDBusConnection* bus_;
};

}  // namespace x11test

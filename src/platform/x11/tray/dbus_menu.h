#pragma once

#include <gio/gio.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/menu.h"
#include "platform/x11/tray/menu_item_properties.h"
#include "platform/x11/tray/menu_layout.h"

namespace x11 {

// The program's menu exported as a `com.canonical.dbusmenu` object, which panels read and
// click over the session bus. Served on the default GLib main context; main thread only.
//
// The menu is plain data the program fills just before it opens (Menu::needsUpdate). A panel
// says the menu is about to open with AboutToShow (KDE, GNOME Shell) or AboutToShowGroup
// (xfce4-panel, which calls nothing else); either runs needsUpdate, and when the rebuilt layout
// differs from the one the panels have, a new revision goes out with LayoutUpdated. A panel
// that reads the layout of a menu never opened before gets it filled first, so that no panel
// is shown an empty menu it might never open. Clicks come as Event (KDE, GNOME Shell) or
// EventGroup (xfce4-panel).
class DbusMenu {
public:
    static constexpr char objectPath[] = "/MenuBar";

    // The connection must outlive the menu. Throws when the object cannot be exported.
    DbusMenu(GDBusConnection* bus, DotIcon dotIcon);
    DbusMenu(const DbusMenu&) = delete;
    DbusMenu& operator=(const DbusMenu&) = delete;
    ~DbusMenu();

    // A new menu, to be filled when a panel next reads or opens it.
    void setMenu(std::shared_ptr<platform::Menu> menu);

    std::uint32_t revision() const { return revision_; }

private:
    friend struct DbusMenuCalls;

    // The layout the panels are given, built when first asked for.
    const MenuNode& layout();
    // Brings the menu the node opens up to date: whether its layout changed, in which case the
    // panels have been told.
    bool aboutToShow(const ItemPath& path);
    // A click runs the item's action once the panel has had its answer: an action may open a
    // dialog and turn the main loop for as long as the dialog is up.
    void click(const ItemPath& path);
    static gboolean runClicks(gpointer menu);

    GDBusConnection* bus_;
    guint registration_ = 0;
    DotIcon dotIcon_;
    std::shared_ptr<platform::Menu> menu_;
    std::optional<MenuNode> layout_;
    bool opened_ = false;  // needsUpdate has run since setMenu
    std::uint32_t revision_ = 1;
    std::vector<platform::MenuItem> clicks_;
    guint clickSource_ = 0;
};

}  // namespace x11

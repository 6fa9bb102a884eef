#pragma once

#include <memory>

#include "menubar/menu_bar_logo.h"
#include "menubar/menu_context.h"
#include "platform/host.h"
#include "platform/menu.h"
#include "platform/ui.h"
#include "store/store.h"

namespace menubar {

// The status item in the menu bar with its logo, its title and its menu, and every action of
// that menu: colours, the switches, the rename dialog and the permission prompts. The menu
// is rebuilt each time it opens and keeps no state. Main thread only.
class StatusMenu {
public:
    // Makes the status item.
    StatusMenu(platform::Host& host, store::Store& store, MenuContext& context);

    // Gives the status item its (empty) menu, filled by `menuNeedsUpdate` whenever it opens.
    void attachMenu();
    const platform::StatusItem& statusItem() const { return *statusItem_; }

    // The logo, then the current space's name (or the permission warning on the legacy path).
    void updateStatusTitle();
    bool showNameInMenuBar() const;

    void menuNeedsUpdate(platform::Menu& menu);
    void setColour(const platform::MenuItem& item);
    void toggleShowName();
    void toggleLogin();
    // Where the host can share names: the program's in the window manager's list, or its own.
    void toggleSharingNames();
    void renameFromMenu(const platform::MenuItem& item);
    void explainPermission();
    void askForAccessibility();
    bool explainedAfterRename() const { return explainedAfterRename_; }

private:
    platform::Host& host_;
    store::Store& store_;
    MenuContext& context_;
    std::unique_ptr<platform::StatusItem> statusItem_;
    MenuBarLogo menuBarLogo_;
    // The permission explanation after a rename is shown once per run.
    bool explainedAfterRename_ = false;
    // Last: the menu may be chosen from after its owner has gone; its actions then do nothing.
    platform::Lifetime lifetime_;
};

}  // namespace menubar

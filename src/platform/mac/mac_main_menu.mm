#import "platform/mac/mac_main_menu.h"

#import <AppKit/AppKit.h>

NS_ASSUME_NONNULL_BEGIN

namespace mac {

namespace {

struct EditItem {
    NSString* title;
    NSString* action;
    // An upper-case letter includes Shift.
    NSString* key;
};

// The menu bar shows an item by its submenu's title.
NSMenuItem* itemWithSubmenu(NSMenu* submenu) {
    NSMenuItem* item = [[NSMenuItem alloc] initWithTitle:@"" action:nil keyEquivalent:@""];
    item.submenu = submenu;
    return item;
}

// Without a target each action goes to the first responder: the field editor of the text
// field being edited.
NSMenu* editMenu() {
    const EditItem items[] = {
        {@"Undo", @"undo:", @"z"},   {@"Redo", @"redo:", @"Z"},
        {@"Cut", @"cut:", @"x"},     {@"Copy", @"copy:", @"c"},
        {@"Paste", @"paste:", @"v"}, {@"Select All", @"selectAll:", @"a"},
    };
    NSMenu* menu = [[NSMenu alloc] initWithTitle:@"Edit"];
    for (const auto& item : items) {
        [menu addItem:[[NSMenuItem alloc] initWithTitle:item.title
                                                 action:NSSelectorFromString(item.action)
                                          keyEquivalent:item.key]];
    }
    return menu;
}

}  // namespace

void installEditMenu() {
    NSApplication* application = NSApplication.sharedApplication;
    if (application.mainMenu) return;
    NSMenu* mainMenu = [[NSMenu alloc] initWithTitle:@""];
    // AppKit takes the first item for the application's own menu, whatever it holds.
    [mainMenu addItem:itemWithSubmenu([[NSMenu alloc] initWithTitle:@""])];
    [mainMenu addItem:itemWithSubmenu(editMenu())];
    application.mainMenu = mainMenu;
}

}  // namespace mac

NS_ASSUME_NONNULL_END

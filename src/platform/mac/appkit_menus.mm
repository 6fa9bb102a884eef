#include "platform/mac/appkit_menus.h"

#include <utility>

#include "platform/mac/appkit_values.h"

NS_ASSUME_NONNULL_BEGIN

// What a chosen item does: the program's action, with the item as it was built.
@interface KorvelMenuAction : NSObject
- (instancetype)initWithItem:(const platform::MenuItem&)item;
- (void)perform:(nullable id)sender;
@end

@implementation KorvelMenuAction {
    platform::MenuItem _item;
}

- (instancetype)initWithItem:(const platform::MenuItem&)item {
    if ((self = [super init])) _item = item;
    return self;
}

- (void)perform:(nullable id)sender {
    // From a copy: the action may rebuild the menu, which releases this object.
    platform::MenuItem item = _item;
    if (item.action) item.action(item);
}

@end

// The menu is its own delegate, so that it needs no other object kept alive beside it.
@interface KorvelMenu : NSMenu <NSMenuDelegate>
- (instancetype)initWithMenu:(std::shared_ptr<platform::Menu>)menu;
@end

namespace {

NSMenuItem* nsMenuItem(const platform::MenuItem& item) {
    if (item.separator) return [NSMenuItem separatorItem];
    NSMenuItem* shown = [[NSMenuItem alloc] initWithTitle:mac::nsString(item.title)
                                                   action:nil
                                            keyEquivalent:mac::nsString(item.keyEquivalent)];
    if (item.attributedTitle) {
        shown.attributedTitle =
            mac::nsAttributedString(*item.attributedTitle, mac::UnsetAttributes::shownDefaults);
    }
    if (item.action) {
        KorvelMenuAction* action = [[KorvelMenuAction alloc] initWithItem:item];
        shown.target = action;
        shown.action = @selector(perform:);
        // The target is weak: the item's represented object keeps it.
        shown.representedObject = action;
    }
    shown.enabled = item.enabled;
    shown.state = item.stateOn ? NSControlStateValueOn : NSControlStateValueOff;
    if (item.submenu) shown.submenu = [[KorvelMenu alloc] initWithMenu:item.submenu];
    return shown;
}

}  // namespace

@implementation KorvelMenu {
    std::shared_ptr<platform::Menu> _menu;
}

- (instancetype)initWithMenu:(std::shared_ptr<platform::Menu>)menu {
    if ((self = [super initWithTitle:@""])) {
        _menu = std::move(menu);
        // Items are enabled as the data says, not by validating their actions.
        self.autoenablesItems = NO;
        self.delegate = self;
        [self fill];
    }
    return self;
}

- (void)fill {
    [self removeAllItems];
    for (auto& item : _menu->items) [self addItem:nsMenuItem(item)];
}

- (void)menuNeedsUpdate:(NSMenu*)menu {
    // A copy: the update may set the menu's hook again.
    auto update = _menu->needsUpdate;
    if (update) update(*_menu);
    [self fill];
}

@end

namespace mac {

NSMenu* nsMenu(std::shared_ptr<platform::Menu> menu) {
    return [[KorvelMenu alloc] initWithMenu:std::move(menu)];
}

}  // namespace mac

NS_ASSUME_NONNULL_END

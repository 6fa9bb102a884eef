// Menus shown by AppKit, for the adapters' Objective-C++ files.
#pragma once

#ifndef __OBJC__
#error "appkit_menus.h is for the Objective-C++ (.mm) files of the macOS host"
#endif

#import <AppKit/AppKit.h>

#include <memory>

#include "platform/menu.h"

NS_ASSUME_NONNULL_BEGIN

namespace mac {

// An NSMenu that shows the menu's data. Each time it opens it lets the data update itself
// (Menu::needsUpdate, from the menu delegate's menuNeedsUpdate:) and rebuilds its items from
// it; a chosen item runs its action with a copy of the item. The NSMenu keeps the data alive.
NSMenu* nsMenu(std::shared_ptr<platform::Menu> menu);

}  // namespace mac

NS_ASSUME_NONNULL_END

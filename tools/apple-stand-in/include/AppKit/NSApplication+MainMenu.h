// Not Apple's header. Part of the project's own stand-in declarations of Apple's API, used only
// by the Linux check of the macOS host (scripts/check-mac-host.sh). Never put this folder on a
// Mac's include path: see tools/apple-stand-in/README.md.
//
// Outside macos-api.md: the application's main menu, transcribed from Apple's documentation
// page named below, to be confirmed on a Mac.
#pragma once

#include <AppKit/NSApplication.h>
#include <AppKit/NSMenu.h>

NS_ASSUME_NONNULL_BEGIN

@interface NSApplication (StandInMainMenu)
// Its key equivalents work whether or not the menu bar shows it.
// https://developer.apple.com/documentation/appkit/nsapplication/mainmenu
@property(nullable, strong) NSMenu* mainMenu;
@end

NS_ASSUME_NONNULL_END

// Not Apple's header. Part of the project's own transcription of Apple's documented API
// (macos-api.md §3.21), used only by the Linux check of the macOS host
// (scripts/check-mac-host.sh). Never put this folder on a Mac's include path: see
// tools/apple-stand-in/README.md.
#pragma once

#include <AppKit/NSApplication.h>
#include <AppKit/NSButton.h>

NS_ASSUME_NONNULL_BEGIN

static const NSModalResponse NSAlertFirstButtonReturn = 1000;
static const NSModalResponse NSAlertSecondButtonReturn = 1001;
static const NSModalResponse NSAlertThirdButtonReturn = 1002;

@interface NSAlert : NSObject
@property(copy) NSString* messageText;
@property(copy) NSString* informativeText;
// The first button gets Return, a "Cancel" button Escape; AppKit keeps the buttons' target and
// action for itself.
- (NSButton*)addButtonWithTitle:(NSString*)title;
// App-modal; returns the button's constant (other values if the loop is ended in code).
- (NSModalResponse)runModal;
@property BOOL showsSuppressionButton API_AVAILABLE(macos(10.5));
// Read the checkbox from its `state`.
@property(readonly, strong, nullable) NSButton* suppressionButton API_AVAILABLE(macos(10.5));
@end

NS_ASSUME_NONNULL_END

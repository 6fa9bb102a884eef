// Not Apple's header. Part of the project's own transcription of Apple's documented API
// (macos-api.md §3.8, §3.19), used only by the Linux check of the macOS host
// (scripts/check-mac-host.sh). Never put this folder on a Mac's include path: see
// tools/apple-stand-in/README.md.
#pragma once

#include <AppKit/NSCell.h>
#include <AppKit/NSView.h>

NS_ASSUME_NONNULL_BEGIN

@interface NSControl : NSView
@property(copy) NSString* stringValue;
// Named by the document (§3.8, the status button's target and action); attributes
// unconfirmed.
@property(weak, nullable) id target;
@property(nullable) SEL action;
@end

NS_ASSUME_NONNULL_END

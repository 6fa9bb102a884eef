// Not Apple's header. Part of the project's own stand-in declarations of Apple's API, used only
// by the Linux check of the macOS host (scripts/check-mac-host.sh). Never put this folder on a
// Mac's include path: see tools/apple-stand-in/README.md.
//
// Outside macos-api.md: a selector by its name, transcribed from Apple's documentation page named
// below, to be confirmed on a Mac.
#pragma once

#include <Foundation/NSObjCRuntime.h>
#include <Foundation/NSString.h>

NS_ASSUME_NONNULL_BEGIN

// https://developer.apple.com/documentation/foundation/nsselectorfromstring(_:)
FOUNDATION_EXPORT SEL NSSelectorFromString(NSString* aSelectorName);

NS_ASSUME_NONNULL_END

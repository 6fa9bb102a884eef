// Not Apple's header. Part of the project's own stand-in of Apple's API, used only by the Linux
// check of the macOS host (scripts/check-mac-host.sh). Never put this folder on a Mac's include
// path: see tools/apple-stand-in/README.md.
#pragma once

#include <Foundation/NSBundle.h>

NS_ASSUME_NONNULL_BEGIN

@interface NSBundle (StandInPaths)
// Outside macos-api.md: the bundle's folder; for a bare executable, the folder it lies in
// (https://developer.apple.com/documentation/foundation/bundle/bundlepath).
@property(readonly, copy) NSString* bundlePath;
// Outside macos-api.md: the bundle's executable file
// (https://developer.apple.com/documentation/foundation/bundle/executablepath).
@property(nullable, readonly, copy) NSString* executablePath;
@end

NS_ASSUME_NONNULL_END

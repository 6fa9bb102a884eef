// Not Apple's header. Part of the project's own stand-in of Apple's API, used only by the Linux
// check of the macOS host (scripts/check-mac-host.sh). Never put this folder on a Mac's include
// path: see tools/apple-stand-in/README.md.
//
// Outside macos-api.md, from Apple's NSPathUtilities.h: the home folder, and the folder kinds
// and domains NSFileManager's URLForDirectory:inDomain:appropriateForURL:create:error: takes.
#pragma once

#include <Foundation/NSString.h>

NS_ASSUME_NONNULL_BEGIN

// The current user's home folder
// (https://developer.apple.com/documentation/foundation/nshomedirectory()).
FOUNDATION_EXPORT NSString* NSHomeDirectory(void);

// Only the kind the host uses: a fresh folder on the volume of a given URL, for the temporary
// copy of an atomic replacement
// (https://developer.apple.com/documentation/foundation/filemanager/searchpathdirectory/itemreplacementdirectory).
typedef NS_ENUM(NSUInteger, NSSearchPathDirectory) {
    NSItemReplacementDirectory API_AVAILABLE(macos(10.6)) = 99,
};

// Only the domain the host uses
// (https://developer.apple.com/documentation/foundation/filemanager/searchpathdomainmask/userdomainmask).
typedef NS_OPTIONS(NSUInteger, NSSearchPathDomainMask) {
    NSUserDomainMask = 1,
};

NS_ASSUME_NONNULL_END

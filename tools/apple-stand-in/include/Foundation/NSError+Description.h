// Not Apple's header. Part of the project's own stand-in of Apple's API, used only by the Linux
// check of the macOS host (scripts/check-mac-host.sh). Never put this folder on a Mac's include
// path: see tools/apple-stand-in/README.md.
#pragma once

#include <Foundation/NSError.h>
#include <Foundation/NSString.h>

NS_ASSUME_NONNULL_BEGIN

@interface NSError (StandInDescription)
// Outside macos-api.md: the failure, worded for a person
// (https://developer.apple.com/documentation/foundation/nserror/localizeddescription).
@property(readonly, copy) NSString* localizedDescription;
@end

NS_ASSUME_NONNULL_END

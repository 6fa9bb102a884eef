// Not Apple's header. Part of the project's own stand-in declarations of Apple's API, used only
// by the Linux check of the macOS host (scripts/check-mac-host.sh). Never put this folder on a
// Mac's include path: see tools/apple-stand-in/README.md.
//
// Outside macos-api.md: building attributed strings run by run,
// transcribed from Apple's documentation pages named below, to be confirmed on a Mac.
#pragma once

#include <Foundation/NSAttributedString.h>
#include <Foundation/NSDictionary.h>

NS_ASSUME_NONNULL_BEGIN

@interface NSAttributedString (StandInBuilding)
// https://developer.apple.com/documentation/foundation/nsattributedstring/init(string:attributes:)
- (instancetype)initWithString:(NSString*)str
                    attributes:(nullable NSDictionary<NSAttributedStringKey, id>*)attrs;
@end

// https://developer.apple.com/documentation/foundation/nsmutableattributedstring
API_AVAILABLE(macos(10.0))
@interface NSMutableAttributedString : NSAttributedString
// https://developer.apple.com/documentation/foundation/nsmutableattributedstring/append(_:)
- (void)appendAttributedString:(NSAttributedString*)attrString;
@end

NS_ASSUME_NONNULL_END

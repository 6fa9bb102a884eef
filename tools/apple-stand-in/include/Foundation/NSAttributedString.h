// Not Apple's header. Part of the project's own transcription of Apple's documented API
// (macos-api.md §3.28, §3.29), used only by the Linux check of the macOS host
// (scripts/check-mac-host.sh). Never put this folder on a Mac's include path: see
// tools/apple-stand-in/README.md.
#pragma once

#include <Foundation/NSString.h>

NS_ASSUME_NONNULL_BEGIN

// The document declares no Foundation method of the class; its drawing and its attribute
// keys are AppKit's (<AppKit/NSStringDrawing.h>, <AppKit/NSAttributedString.h>).
API_AVAILABLE(macos(10.0))
@interface NSAttributedString : NSObject <NSCopying, NSMutableCopying>
@end

typedef NSString* NSAttributedStringKey;

NS_ASSUME_NONNULL_END

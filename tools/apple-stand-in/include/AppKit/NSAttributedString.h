// Not Apple's header. Part of the project's own transcription of Apple's documented API
// (macos-api.md §3.29), used only by the Linux check of the macOS host
// (scripts/check-mac-host.sh). Never put this folder on a Mac's include path: see
// tools/apple-stand-in/README.md.
#pragma once

#include <AppKit/AppKitDefines.h>

NS_ASSUME_NONNULL_BEGIN

APPKIT_EXTERN NSAttributedStringKey const NSFontAttributeName API_AVAILABLE(macos(10.0));
APPKIT_EXTERN NSAttributedStringKey const NSParagraphStyleAttributeName
    API_AVAILABLE(macos(10.0));
APPKIT_EXTERN NSAttributedStringKey const NSForegroundColorAttributeName
    API_AVAILABLE(macos(10.0));

NS_ASSUME_NONNULL_END

// Not Apple's header. Part of the project's own transcription of Apple's documented API
// (macos-api.md §2), used only by the Linux check of the macOS host
// (scripts/check-mac-host.sh). Never put this folder on a Mac's include path: see
// tools/apple-stand-in/README.md.
#pragma once

#include <HIServices/AXAttributeConstants.h>
#include <HIServices/AXError.h>
#include <HIServices/AXUIElement.h>
#include <HIServices/AXUIElementTypeID.h>
#include <HIServices/AXValue.h>
#include <HIServices/AXValueCreate.h>

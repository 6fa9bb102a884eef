// Not Apple's header. Part of the project's own stand-in of Apple's API, used only by the Linux
// check of the macOS host (scripts/check-mac-host.sh). Never put this folder on a Mac's include
// path: see tools/apple-stand-in/README.md.
#pragma once

#include <HIServices/AXUIElement.h>

CF_EXTERN_C_BEGIN

// Outside macos-api.md: the type of accessibility elements, to tell them apart from other values
// with CFGetTypeID (Apple's AXUIElement.h;
// https://developer.apple.com/documentation/applicationservices/1459131-axuielementgettypeid).
CF_EXPORT CFTypeID AXUIElementGetTypeID(void);

CF_EXTERN_C_END

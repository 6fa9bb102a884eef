// Not Apple's header. Part of the project's own transcription of Apple's documented API
// (macos-api.md §1.14), used only by the Linux check of the macOS host
// (scripts/check-mac-host.sh). Never put this folder on a Mac's include path: see
// tools/apple-stand-in/README.md.
#pragma once

#include <ColorSync/ColorSyncBase.h>
#include <CoreFoundation/CFUUID.h>

CF_ASSUME_NONNULL_BEGIN
CF_EXTERN_C_BEGIN

// Create rule; framework ColorSync (also reached through ApplicationServices). Swift shows an
// implicitly unwrapped result: test for NULL. Turn it into text with CFUUIDCreateString. Apple's
// page says macOS 10.13+, its header 10.4, which is what the compiler reads.
CF_EXPORT CFUUIDRef _Nullable CGDisplayCreateUUIDFromDisplayID(uint32_t displayID)
    CF_RETURNS_RETAINED CS_AVAILABLE_STARTING(10.4);

CF_EXTERN_C_END
CF_ASSUME_NONNULL_END

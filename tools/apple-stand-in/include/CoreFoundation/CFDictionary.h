// Not Apple's header. Part of the project's own transcription of Apple's documented API
// (macos-api.md §6.1, §6.4), used only by the Linux check of the macOS host
// (scripts/check-mac-host.sh). Never put this folder on a Mac's include path: see
// tools/apple-stand-in/README.md.
#pragma once

#include <CoreFoundation/CFBase.h>

CF_ASSUME_NONNULL_BEGIN
CF_EXTERN_C_BEGIN

typedef const struct CF_BRIDGED_TYPE(NSDictionary) __CFDictionary* CFDictionaryRef;

CF_EXPORT CFTypeID CFDictionaryGetTypeID(void);

// The document leaves `context` unmarked; it is handed back to the applier unread, so NULL is
// accepted here (unconfirmed). The applier must not change a mutable dictionary's contents.
typedef void (*CFDictionaryApplierFunction)(const void* key, const void* value,
                                            void* _Nullable context);
CF_EXPORT void CFDictionaryApplyFunction(CFDictionaryRef theDict,
                                         CFDictionaryApplierFunction applier,
                                         void* _Nullable context);

CF_EXTERN_C_END
CF_ASSUME_NONNULL_END

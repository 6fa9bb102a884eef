// Not Apple's header. Part of the project's own stand-in of Apple's API, used only by the Linux
// check of the macOS host (scripts/check-mac-host.sh). Never put this folder on a Mac's include
// path: see tools/apple-stand-in/README.md.
//
// Outside macos-api.md: numbers made and read by their CFNumberType, from Apple's
// CoreFoundation reference (https://developer.apple.com/documentation/corefoundation/cfnumbercreate(_:_:_:),
// https://developer.apple.com/documentation/corefoundation/cfnumbergettype(_:)). Apple's
// CFNumber.h leaves these two unaudited for nullability (Swift shows implicitly unwrapped
// optionals), so they carry no nullability mark here either.
#pragma once

#include <CoreFoundation/CFNumber.h>

CF_EXTERN_C_BEGIN

// Outside macos-api.md: Create rule. `valuePtr` points to a value of the C type `theType` names.
CF_EXPORT CFNumberRef CFNumberCreate(CFAllocatorRef allocator, CFNumberType theType,
                                     const void* valuePtr) CF_RETURNS_RETAINED;
// Outside macos-api.md: the type the number stores, which need not be the one it was made with.
CF_EXPORT CFNumberType CFNumberGetType(CFNumberRef number);

CF_EXTERN_C_END

// Not Apple's header. Part of the project's own transcription of Apple's documented API
// (macos-api.md §6.1, §6.3, §2.10 for CFSTR), used only by the Linux check of the macOS host
// (scripts/check-mac-host.sh). Never put this folder on a Mac's include path: see
// tools/apple-stand-in/README.md.
#pragma once

#include <CoreFoundation/CFBase.h>

CF_ASSUME_NONNULL_BEGIN
CF_EXTERN_C_BEGIN

typedef UInt32 CFStringEncoding;
#define kCFStringEncodingUTF8 0x08000100

// A compile-time constant string, never released. The builtin is the compiler's own.
#define CFSTR(cStr) ((CFStringRef)__builtin___CFStringMakeConstantString("" cStr ""))

CF_EXPORT CFTypeID CFStringGetTypeID(void);
// In UTF-16 units.
CF_EXPORT CFIndex CFStringGetLength(CFStringRef theString);
// Excludes the terminating NUL. On overflow it returns kCFNotFound, which is not declared
// here: the document does not give its value.
CF_EXPORT CFIndex CFStringGetMaximumSizeForEncoding(CFIndex length, CFStringEncoding encoding);
// False when the buffer is too small.
CF_EXPORT Boolean CFStringGetCString(CFStringRef theString, char* buffer, CFIndex bufferSize,
                                     CFStringEncoding encoding);
// An index outside 0..length-1 is undefined.
CF_EXPORT CFRange CFStringGetRangeOfComposedCharactersAtIndex(CFStringRef theString,
                                                              CFIndex theIndex);

CF_EXTERN_C_END
CF_ASSUME_NONNULL_END

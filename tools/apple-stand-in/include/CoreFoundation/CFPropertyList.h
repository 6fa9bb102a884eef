// Not Apple's header. Part of the project's own stand-in of Apple's API, used only by the Linux
// check of the macOS host (scripts/check-mac-host.sh). Never put this folder on a Mac's include
// path: see tools/apple-stand-in/README.md.
#pragma once

#include <CoreFoundation/CFBase.h>

CF_ASSUME_NONNULL_BEGIN
CF_EXTERN_C_BEGIN

// Outside macos-api.md: a property list's object, of any of its types
// (https://developer.apple.com/documentation/corefoundation/cfpropertylist).
typedef CFTypeRef CFPropertyListRef;

// Outside macos-api.md: the formats a property list is written in
// (https://developer.apple.com/documentation/corefoundation/cfpropertylistformat).
typedef CF_ENUM(CFIndex, CFPropertyListFormat){
    kCFPropertyListOpenStepFormat = 1,
    kCFPropertyListXMLFormat_v1_0 = 100,
    kCFPropertyListBinaryFormat_v1_0 = 200,
};

// Outside macos-api.md: whether the object, with everything in it, can be written in the format
// (https://developer.apple.com/documentation/corefoundation/cfpropertylistisvalid(_:_:)).
CF_EXPORT Boolean CFPropertyListIsValid(CFPropertyListRef plist, CFPropertyListFormat format);

CF_EXTERN_C_END
CF_ASSUME_NONNULL_END

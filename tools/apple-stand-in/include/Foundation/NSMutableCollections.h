// Not Apple's header. Part of the project's own stand-in declarations of Apple's API, used only
// by the Linux check of the macOS host (scripts/check-mac-host.sh). Never put this folder on a
// Mac's include path: see tools/apple-stand-in/README.md.
//
// Outside macos-api.md: mutable collections,
// transcribed from Apple's documentation pages named below, to be confirmed on a Mac.
#pragma once

#include <Foundation/NSArray.h>
#include <Foundation/NSDictionary.h>

NS_ASSUME_NONNULL_BEGIN

// https://developer.apple.com/documentation/foundation/nsmutablearray
@interface NSMutableArray<ObjectType> : NSArray<ObjectType>
// https://developer.apple.com/documentation/foundation/nsmutablearray/add(_:)
- (void)addObject:(ObjectType)anObject;
@end

// https://developer.apple.com/documentation/foundation/nsmutabledictionary
@interface NSMutableDictionary<KeyType, ObjectType> : NSDictionary<KeyType, ObjectType>
// What the subscript d[key] = value calls:
// https://developer.apple.com/documentation/foundation/nsmutabledictionary/setobject(_:forkeyedsubscript:)
- (void)setObject:(nullable ObjectType)obj
    forKeyedSubscript:(KeyType<NSCopying>)key API_AVAILABLE(macos(10.8));
@end

NS_ASSUME_NONNULL_END

// Not Apple's header. Part of the project's own transcription of Apple's documented API
// (macos-api.md §3.22, §3.32, §6.7), used only by the Linux check of the macOS host
// (scripts/check-mac-host.sh). Never put this folder on a Mac's include path: see
// tools/apple-stand-in/README.md.
#pragma once

#include <Foundation/NSEnumerator.h>
#include <Foundation/NSObject.h>

NS_ASSUME_NONNULL_BEGIN

// Bridged to CFDictionaryRef. The document declares none of its methods; those below are what
// the compiler's literal @{...} (as in `@{}` for no properties), subscript d[key] (as in
// `deviceDescription[@"NSScreenNumber"]`) and for...in call.
@interface NSDictionary<__covariant KeyType, __covariant ObjectType>
    : NSObject <NSCopying, NSMutableCopying, NSFastEnumeration>
+ (instancetype)dictionaryWithObjects:(const ObjectType _Nonnull[_Nullable])objects
                              forKeys:(const KeyType<NSCopying> _Nonnull[_Nullable])keys
                                count:(NSUInteger)cnt;
- (nullable ObjectType)objectForKeyedSubscript:(KeyType)key API_AVAILABLE(macos(10.8));
@end

NS_ASSUME_NONNULL_END

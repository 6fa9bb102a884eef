// Not Apple's header. Part of the project's own transcription of Apple's documented API
// (macos-api.md §4.1), used only by the Linux check of the macOS host
// (scripts/check-mac-host.sh). Never put this folder on a Mac's include path: see
// tools/apple-stand-in/README.md.
#pragma once

#include <Foundation/NSDictionary.h>
#include <Foundation/NSString.h>

NS_ASSUME_NONNULL_BEGIN

// Thread-safe; values are immutable property-list objects.
@interface NSUserDefaults : NSObject
@property(class, readonly, strong) NSUserDefaults* standardUserDefaults;
- (nullable instancetype)initWithSuiteName:(nullable NSString*)suitename;

- (nullable id)objectForKey:(NSString*)defaultName;
// NO when absent; YES for the numbers 1 and 1.0 and the strings "true", "YES" and "1".
- (BOOL)boolForKey:(NSString*)defaultName;
// 0 when absent; booleans give 1 or 0, floating values are truncated, numeric strings parsed.
- (NSInteger)integerForKey:(NSString*)defaultName;
// 0.0 when absent; booleans give 1.0 or 0.0, numeric strings are parsed.
- (double)doubleForKey:(NSString*)defaultName;
- (void)setObject:(nullable id)value forKey:(NSString*)defaultName;
- (void)removeObjectForKey:(NSString*)defaultName;
// The search-list entry for that domain: current user, any host.
- (nullable NSDictionary<NSString*, id>*)persistentDomainForName:(NSString*)domainName;
@end

NS_ASSUME_NONNULL_END

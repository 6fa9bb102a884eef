// Not Apple's header. Part of the project's own stand-in of Apple's API, used only by the Linux
// check of the macOS host (scripts/check-mac-host.sh). Never put this folder on a Mac's include
// path: see tools/apple-stand-in/README.md.
#pragma once

#include <Foundation/NSFileManager.h>
#include <Foundation/NSPathUtilities.h>

NS_ASSUME_NONNULL_BEGIN

@interface NSFileManager (StandInFolders)
// Outside macos-api.md: the shared file manager
// (https://developer.apple.com/documentation/foundation/filemanager/default).
@property(class, readonly, strong) NSFileManager* defaultManager;
// Outside macos-api.md: with NSItemReplacementDirectory and NSUserDomainMask, a new, unique
// folder on the volume of `url`, which the caller removes when done; macOS 10.6+
// (https://developer.apple.com/documentation/foundation/filemanager/url(for:in:appropriatefor:create:)).
- (nullable NSURL*)URLForDirectory:(NSSearchPathDirectory)directory
                          inDomain:(NSSearchPathDomainMask)domain
                 appropriateForURL:(nullable NSURL*)url
                            create:(BOOL)shouldCreate
                             error:(NSError**)error API_AVAILABLE(macos(10.6));
// Outside macos-api.md: makes the folder, and with \`createIntermediates\` any missing parent,
// each with the system's default attributes when \`attributes\` is nil; succeeds when the folder
// exists already and \`createIntermediates\` is YES; macOS 10.7+
// (https://developer.apple.com/documentation/foundation/filemanager/createdirectory(at:withintermediatedirectories:attributes:)).
- (BOOL)createDirectoryAtURL:(NSURL*)url
    withIntermediateDirectories:(BOOL)createIntermediates
                     attributes:(nullable NSDictionary<NSString*, id>*)attributes
                          error:(NSError**)error API_AVAILABLE(macos(10.7));
// Outside macos-api.md: removes the file or the folder with everything in it; macOS 10.6+
// (https://developer.apple.com/documentation/foundation/filemanager/removeitem(at:)).
- (BOOL)removeItemAtURL:(NSURL*)URL error:(NSError**)error API_AVAILABLE(macos(10.6));
@end

NS_ASSUME_NONNULL_END

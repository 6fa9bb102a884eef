// Not Apple's header. Part of the project's own transcription of Apple's documented API
// (macos-api.md §5.1), used only by the Linux check of the macOS host
// (scripts/check-mac-host.sh). Never put this folder on a Mac's include path: see
// tools/apple-stand-in/README.md.
#pragma once

#include <Foundation/Foundation.h>

NS_ASSUME_NONNULL_BEGIN

typedef NS_ENUM(NSInteger, SMAppServiceStatus) {
    SMAppServiceStatusNotRegistered = 0,
    SMAppServiceStatusEnabled = 1,
    // Registered, but the user must allow it in System Settings (also after revoking it).
    SMAppServiceStatusRequiresApproval = 2,
    SMAppServiceStatusNotFound = 3,
};

// kSMErrorJobNotFound, the error of a second unregistration, is not declared: the document
// does not give its value.
API_AVAILABLE(macos(13.0))
@interface SMAppService : NSObject
// Registered, the application launches at later logins.
@property(class, readonly) SMAppService* mainAppService API_AVAILABLE(macos(13.0));
@property(readonly) SMAppServiceStatus status API_AVAILABLE(macos(13.0));
- (BOOL)registerAndReturnError:(NSError**)error API_AVAILABLE(macos(13.0));
// Leaves the running application running.
- (BOOL)unregisterAndReturnError:(NSError**)error API_AVAILABLE(macos(13.0));
// Opens the Login Items panel of System Settings; call it once the user has agreed, in the
// application's own prompt. First macOS version unconfirmed.
+ (void)openSystemSettingsLoginItems;
@end

NS_ASSUME_NONNULL_END

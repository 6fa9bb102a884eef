// Self-test probe of scripts/check-mac-host.sh, which must reject it: a nullable property
// passed straight to a nonnull parameter.
// expect: implicit conversion from nullable pointer 'NSString * _Nullable' to non-nullable
// expect: [-Werror,-Wnullable-to-nonnull-conversion]

#include <AppKit/AppKit.h>

void offerToQuit() {
    NSAlert* alert = [[NSAlert alloc] init];
    alert.messageText = NSBundle.mainBundle.bundleIdentifier;
    [alert runModal];
}

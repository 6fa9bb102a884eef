// Self-test probe of scripts/check-mac-host.sh, which must reject it: a result that may be
// nil, checked on one path only and then passed where nil is not allowed.
// expect: Nullable pointer is passed to a callee that requires a non-null 1st parameter
// expect: [nullability.NullablePassedToNonnull]

#include <AppKit/AppKit.h>

void addIdentifierButton(NSAlert* alert, bool required) {
    NSString* identifier = NSBundle.mainBundle.bundleIdentifier;
    if (required && !identifier) return;
    [alert addButtonWithTitle:identifier];
}

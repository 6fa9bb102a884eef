// Self-test probe of scripts/check-mac-host.sh, which must reject it: a declaration deprecated at
// the deployment target, named where the compiler only checks a value, as the window adapter
// once did.
// expect: 'NSBackingStoreNonretained' is deprecated: first deprecated in macOS 10.13
// expect: [-Werror,-Wdeprecated-declarations]

#include <AppKit/AppKit.h>

static_assert(NSBackingStoreNonretained == 1);

// Self-test probe of scripts/check-mac-host.sh, which must reject it: a call introduced after
// the deployment target, made outside `if (@available(macOS 15.0, *))`.
// expect: 'probeCallIntroducedInMacOS15' is only available on macOS 15.0 or newer
// expect: [-Werror,-Wunguarded-availability-new]

#include "newer_than_deployment_target.h"

void activate() {
    [NSApp probeCallIntroducedInMacOS15];
}

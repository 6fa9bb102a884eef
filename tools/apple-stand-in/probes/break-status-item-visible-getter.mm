// Self-test probe of scripts/check-mac-host.sh, which must reject it: NSStatusItem's `visible`
// read through a getter named after the property; Apple names it isVisible.
// expect: no visible @interface for 'NSStatusItem' declares the selector 'visible'

#include <AppKit/AppKit.h>

bool shown(NSStatusItem* item) {
    return [item visible] == YES;
}

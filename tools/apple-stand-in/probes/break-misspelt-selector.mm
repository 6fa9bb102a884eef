// Self-test probe of scripts/check-mac-host.sh, which must reject it: a misspelt selector
// sent to a typed receiver.
// expect: no visible @interface for 'NSStatusBar' declares the selector 'statusItemWithLenght:'

#include <AppKit/AppKit.h>

NSStatusItem* makeItem() {
    return [NSStatusBar.systemStatusBar statusItemWithLenght:NSVariableStatusItemLength];
}

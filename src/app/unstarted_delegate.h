#pragma once

#include "app/app_delegate.h"
#include "app/diag.h"
#include "legacy/legacy.h"
#include "platform/host.h"
#include "platform/menu.h"
#include "store/store.h"

namespace app {

// A delegate for showing pieces of the interface, never started as the application's delegate:
// its launch handling does not run, it only builds what it is asked for from freshly read data.
struct UnstartedDelegate {
    UnstartedDelegate(platform::Host& host, store::Store& store)
        : legacy(host), diag(host), delegate({host, store, legacy, diag}) {}

    legacy::Legacy legacy;
    Diag diag;
    AppDelegate delegate;
};

// The status menu as it would open now.
platform::Menu filledMenu(AppDelegate& delegate);

}  // namespace app

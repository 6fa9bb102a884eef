// The services' promise of the main thread, checked in debug builds of the macOS host.
#pragma once

#include <dispatch/dispatch.h>

namespace mac {

// Stops a debug build at a main-thread service called from another thread, at the call, rather
// than letting it go on against what the main thread owns; a release build checks nothing. It
// passes on the main thread outside any queue too (a run-loop timer, main()).
inline void assertMainThread() {
#ifndef NDEBUG
    dispatch_assert_queue(dispatch_get_main_queue());
#endif
}

}  // namespace mac

// Not Apple's header. Part of the project's own stand-in of Apple's API, used only by the Linux
// check of the macOS host (scripts/check-mac-host.sh). Never put this folder on a Mac's include
// path: see tools/apple-stand-in/README.md.
//
// Outside macos-api.md: the kernel event queue, as the kqueue(2) manual page of macOS gives it
// (https://developer.apple.com/library/archive/documentation/System/Conceptual/ManPages_iPhoneOS/man2/kqueue.2.html).
// Only what the host uses: write readiness and the end-of-file flag that comes with it once the
// reader of a pipe or socket has gone. Linux has no such header.
#pragma once

#include <StandIn/LinuxOnly.h>
#include <stdint.h>
#include <time.h>

struct kevent {
    uintptr_t ident;
    int16_t filter;
    uint16_t flags;
    uint32_t fflags;
    intptr_t data;
    void* _Nullable udata;
};

#define EVFILT_WRITE (-2)

#define EV_ADD 0x0001
// Reported once per change of state instead of for as long as the state lasts.
#define EV_CLEAR 0x0020
// For EVFILT_WRITE on a pipe or socket: the reader has disconnected.
#define EV_EOF 0x8000

#define EV_SET(kevp, a, b, c, d, e, f) \
    do {                               \
        struct kevent* __kevp__ = (kevp); \
        __kevp__->ident = (a);         \
        __kevp__->filter = (b);        \
        __kevp__->flags = (c);         \
        __kevp__->fflags = (d);        \
        __kevp__->data = (e);          \
        __kevp__->udata = (f);         \
    } while (0)

extern "C" {

// A new kernel event queue: a descriptor that reads as ready while events are pending.
int kqueue(void);
// Applies the changes, then returns up to `nevents` pending events; a zero timeout polls.
int kevent(int kq, const struct kevent* _Nullable changelist, int nchanges,
           struct kevent* _Nullable eventlist, int nevents,
           const struct timespec* _Nullable timeout);
}

// The command looks up no host names. glibc's resolver in a statically linked program loads the
// system's name-service modules, which are built for the glibc installed now, not for the copy
// linked into the command. xcb looks a host name up only for a display on another host
// (DISPLAY=host:0, as ssh's forwarding sets it), and the command hands such a display to the
// application program (ewmh/display_name.h), which resolves with the system's own glibc. The
// command's link sends xcb's calls here (-Wl,--wrap), so that glibc's resolver is not linked.
#include <netdb.h>

extern "C" {

int __wrap_getaddrinfo(const char*, const char*, const struct addrinfo*, struct addrinfo** result) {
    *result = nullptr;
    return EAI_FAIL;
}

void __wrap_freeaddrinfo(struct addrinfo*) {}

}  // extern "C"

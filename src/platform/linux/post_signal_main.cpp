// korvel-post-signal NAME BOUND-SECONDS: posts the distributed notification NAME as the
// running application would, for the command, which cannot load the GLib module itself.
// Exit status 0 when the signal left within the bound, 1 when it did not, 2 on wrong use.
#include <cstdio>
#include <cstdlib>

#include "platform/linux/module_loader.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: korvel-post-signal NAME BOUND-SECONDS\n");
        return 2;
    }
    auto post = linuxhost::loadSignalPoster();
    return post && post(argv[1], std::strtod(argv[2], nullptr)) ? 0 : 1;
}

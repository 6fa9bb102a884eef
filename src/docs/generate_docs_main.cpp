// Writes, at build time, what is installed beside the program and comes from its options table:
//   generate-docs manual DATE OUTPUT HOST  korvel(1), dated DATE ("January 5, 2025"), for
//                                          the host the program is built for (mac, sim, x11)
//   generate-docs completions SHELL OUTPUT
// A program of its own rather than the command itself, so nothing of the user's (defaults, the
// store) is touched by a build, and a Mac need not run its bundle to build.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string_view>

#include "app/completions/completion_scripts.h"
#include "docs/manual_page.h"

int main(int argc, char** argv) {
    std::string_view what = argc > 1 ? argv[1] : "";
    if (argc != (what == "manual" ? 5 : 4)) {
        std::cerr << "Usage: generate-docs manual DATE OUTPUT HOST | completions SHELL OUTPUT\n";
        return 2;
    }
    std::ofstream out(argv[3], std::ios::binary);
    bool written = false;
    if (what == "manual") {
        auto host =
            std::string_view(argv[4]) == "x11" ? docs::PageHost::linuxDesktop : docs::PageHost::mac;
        docs::writeManualPage(out, argv[2], host);
        written = true;
    } else if (auto shell = what == "completions" ? app::completionShell(argv[2]) : nullptr) {
        shell->write(out);
        written = true;
    }
    out.close();
    if (!written || !out) {
        std::cerr << "generate-docs: could not write " << argv[3] << '\n';
        std::filesystem::remove(argv[3]);
        return 1;
    }
    return 0;
}

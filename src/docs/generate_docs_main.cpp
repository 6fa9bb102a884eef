// Writes, at build time, what is installed beside the program and comes from its options table:
//   generate-docs manual DATE OUTPUT     korvel(1), dated DATE ("January 5, 2025")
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
    if (argc != 4) {
        std::cerr << "Usage: generate-docs manual DATE OUTPUT | completions SHELL OUTPUT\n";
        return 2;
    }
    std::string_view what = argv[1];
    std::ofstream out(argv[3], std::ios::binary);
    bool written = false;
    if (what == "manual") {
        docs::writeManualPage(out, argv[2]);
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

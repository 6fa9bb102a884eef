// The bundle's one executable: the menu-bar application when opened, the command when run from
// a terminal with an option.
#include <iostream>
#include <string>
#include <vector>

#include "app/entry.h"
#include "platform/mac/mac_host.h"

int main(int argc, char* argv[]) {
    // The run loop drains its own pools while the application runs; this one catches what the
    // command-line options and the start-up autorelease before or without it.
    @autoreleasepool {
        auto host = mac::makeHost();
        return app::runProgram(*host, std::vector<std::string>(argv, argv + argc), std::cout);
    }
}

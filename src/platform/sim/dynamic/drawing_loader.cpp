/*
 * Asks each candidate module for the drawing entry point and returns what the first one found
 * makes, or prints the collected reasons and returns null when no candidate has it.
 */
#include "platform/sim/drawing_loader.h"

#include <iostream>
#include <string>

#include "platform/sim/draw/module.h"
#include "platform/sim/module_loader.h"

namespace sim {

std::unique_ptr<platform::Drawing> loadDrawing() {
    std::string reasons;
    for (auto& path : moduleCandidates(korvelSimDrawModuleName)) {
        auto entry = reinterpret_cast<KorvelSimDrawEntry>(
            moduleSymbol(path, korvelSimDrawEntryName, reasons));
        if (entry) return std::unique_ptr<platform::Drawing>(entry());
    }
    std::cerr << "korvel: cannot load the drawing module:" << reasons << '\n';
    return nullptr;
}

}  // namespace sim

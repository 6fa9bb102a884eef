/*
 * Tries each candidate path for the drawing module in turn and wraps what the first entry point
 * found returns in a Drawing. Reasons gather in one string, printed only after every candidate has
 * failed.
 */
#include "platform/linux/drawing_loader.h"

#include <iostream>
#include <string>

#include "platform/linux/draw/module.h"
#include "platform/linux/module_loader.h"

namespace linuxhost {

std::unique_ptr<platform::Drawing> loadDrawing() {
    std::string reasons;
    for (auto& path : moduleCandidates(drawModuleFileName)) {
        auto entry =
            reinterpret_cast<KorvelDrawEntry>(moduleSymbol(path, drawModuleEntryName, reasons));
        if (entry) return std::unique_ptr<platform::Drawing>(entry());
    }
    std::cerr << "korvel: cannot load the drawing module:" << reasons << '\n';
    return nullptr;
}

}  // namespace linuxhost

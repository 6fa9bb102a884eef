/*
 * Finds the drawing module at run time, first beside the executable, then in the configured
 * directory. The first candidate that loads and has the entry point wins; failures are collected
 * and printed only when none is left, and the result is then null.
 */
#include "platform/sim/drawing_loader.h"

#include <dlfcn.h>

#include <filesystem>
#include <iostream>
#include <string>
#include <system_error>
#include <vector>

#include "platform/sim/draw/module.h"

namespace sim {
namespace {

std::vector<std::filesystem::path> moduleCandidates() {
    std::vector<std::filesystem::path> candidates;
    std::error_code error;
    auto executable = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error) candidates.push_back(executable.parent_path() / korvelSimDrawModuleName);
    candidates.push_back(std::filesystem::path(KORVEL_MODULE_DIR) / korvelSimDrawModuleName);
    return candidates;
}

}  // namespace

std::unique_ptr<platform::Drawing> loadDrawing() {
    std::string reasons;
    for (auto& candidate : moduleCandidates()) {
        // RTLD_NOW resolves undefined functions at load, so a missing one fails here, where the
        // next candidate can still be tried.
        void* module = dlopen(candidate.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!module) {
            reasons += std::string("\n  ") + dlerror();
            continue;
        }
        auto entry = reinterpret_cast<KorvelSimDrawEntry>(dlsym(module, korvelSimDrawEntryName));
        if (!entry) {
            reasons += std::string("\n  ") + dlerror();
            continue;
        }
        // The handle is deliberately not closed, since the returned object's code lives in the
        // module.
        return std::unique_ptr<platform::Drawing>(entry());
    }
    std::cerr << "korvel: cannot load the drawing module:" << reasons << '\n';
    return nullptr;
}

}  // namespace sim

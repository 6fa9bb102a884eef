/*
 * Finds shared modules with dlopen and dlsym and turns their exported entry points into objects or
 * function pointers. Both loaders walk the same candidate paths, the command's own folder first,
 * and gather the reason for each failure in one string, printed only when no candidate works.
 * loadGlibModule then falls back to an inert module, so its caller gets an object either way,
 * while loadSignalPoster returns null and its caller has to check.
 */
#include "platform/linux/module_loader.h"

#include <dlfcn.h>

#include <cstdio>
#include <vector>

#include "platform/linux/program_paths.h"

namespace linuxhost {

namespace {

std::string commandFolder() {
    auto path = commandPath().value_or("");
    return path.substr(0, path.rfind('/'));
}

// Stands in when the module is missing: nothing is ever scheduled or delivered, and a loop
// returns at once instead of waiting for events that cannot come.
class InertModule : public GlibModule {
public:
    class InertTimer : public ModuleTimer {
    public:
        void cancel() override {}
        bool active() const override { return false; }
    };
    std::unique_ptr<ModuleTimer> addTimer(double, bool, Task) override {
        return std::make_unique<InertTimer>();
    }
    void post(Task) override {}
    void run() override {}
    void runWhile(const bool&) override {}
    void stop(bool) override {}
    void subscribeSignal(const std::string&, Task) override {}
    void whenSubscribed(Task) override {}
    void watchSignal(int, Task) override {}
    void watchHangUp(int, Task) override {}
    std::unique_ptr<ModuleTimer> watchFile(const std::string&, Task) override { return nullptr; }
};

}  // namespace

std::vector<std::string> moduleCandidates(const std::string& fileName) {
    return {commandFolder() + "/" + fileName, std::string(KORVEL_MODULE_DIR) + "/" + fileName};
}

void* moduleSymbol(const std::string& path, const char* symbol, std::string& reasons) {
    // RTLD_NOW resolves the module's functions here, so one with missing libraries or symbols
    // fails now, with a reason, instead of at some later call. The handle is not closed, since the
    // returned address is valid only while the module stays loaded.
    void* handle = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    void* found = handle ? ::dlsym(handle, symbol) : nullptr;
    if (!found) {
        const char* why = ::dlerror();
        reasons += "\n  " + (why ? std::string(why) : path + ": no " + symbol);
    }
    return found;
}

std::unique_ptr<GlibModule> loadGlibModule() {
    std::string reasons;
    for (auto& path : moduleCandidates(glibModuleFileName)) {
        auto factory =
            reinterpret_cast<KorvelGlibFactory>(moduleSymbol(path, glibModuleFactoryName, reasons));
        if (!factory) continue;
        // The factory gets the version this program was built with and may answer null; that
        // counts as one more reason, and the next candidate is tried.
        if (auto module = factory(glibModuleVersion)) return std::unique_ptr<GlibModule>(module);
        reasons += "\n  " + path + ": not a matching module";
    }
    std::fprintf(stderr, "korvel: the event loop module cannot be loaded:%s\n", reasons.c_str());
    return std::make_unique<InertModule>();
}

KorvelGlibPostSignal loadSignalPoster() {
    std::string reasons;
    for (auto& path : moduleCandidates(glibModuleFileName))
        if (auto poster = moduleSymbol(path, glibPostSignalName, reasons))
            return reinterpret_cast<KorvelGlibPostSignal>(poster);
    std::fprintf(stderr, "korvel: the event loop module cannot be loaded:%s\n", reasons.c_str());
    return nullptr;
}

}  // namespace linuxhost

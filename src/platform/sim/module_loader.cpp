#include "platform/sim/module_loader.h"

#include <dlfcn.h>
#include <limits.h>
#include <unistd.h>

#include <cstdio>
#include <vector>

namespace sim {

namespace {

std::string executableFolder() {
    char buffer[PATH_MAX];
    ssize_t n = ::readlink("/proc/self/exe", buffer, sizeof buffer);
    if (n <= 0 || static_cast<size_t>(n) >= sizeof buffer) return "";
    std::string path(buffer, static_cast<size_t>(n));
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
    bool postSignal(const std::string&, double) override { return false; }
    void subscribeSignal(const std::string&, Task) override {}
};

}  // namespace

std::unique_ptr<GlibModule> loadGlibModule() {
    std::vector<std::string> candidates{executableFolder() + "/" + glibModuleFileName,
                                        std::string(KORVEL_MODULE_DIR) + "/" + glibModuleFileName};
    std::string reasons;
    for (auto& path : candidates) {
        // Never closed: GLib starts threads of its own that live as long as the process.
        void* handle = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!handle) {
            reasons += std::string("\n  ") + ::dlerror();
            continue;
        }
        auto factory =
            reinterpret_cast<KorvelSimGlibFactory>(::dlsym(handle, glibModuleFactoryName));
        if (auto module = factory ? factory(glibModuleVersion) : nullptr)
            return std::unique_ptr<GlibModule>(module);
        reasons += "\n  " + path + ": not a matching module";
    }
    std::fprintf(stderr, "korvel: the event loop module cannot be loaded:%s\n", reasons.c_str());
    return std::make_unique<InertModule>();
}

}  // namespace sim

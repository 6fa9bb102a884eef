#pragma once

#include <gio/gio.h>

#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace x11test {

// A tray item with a fixed label, icon and two-entry menu, served from a thread of its own so
// that the reader's synchronous calls reach it. The test watcher and reader are tried against
// it apart from the program's own item, and in what that item never does (registering by its
// object path alone). It records the menu events it gets.
class SampleTrayItem {
public:
    enum class Registration { byName, byPath };

    SampleTrayItem(const std::string& busAddress, Registration registration);
    SampleTrayItem(const SampleTrayItem&) = delete;
    SampleTrayItem& operator=(const SampleTrayItem&) = delete;
    ~SampleTrayItem();

    // "ID EVENT" for each menu event, in the order they came.
    std::vector<std::string> events() const;

private:
    void serve(const std::string& busAddress, Registration registration);
    friend struct SampleTrayItemCalls;

    GMainContext* context_;
    GMainLoop* loop_;
    GDBusConnection* bus_ = nullptr;
    std::thread thread_;
    mutable std::mutex mutex_;
    std::vector<std::string> events_;
    std::uint32_t revision_ = 1;
    std::string failure_;
};

}  // namespace x11test

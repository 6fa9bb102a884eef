/*
 * Builds the parts that need GTK and GLib and hands them out as abstract types, so that callers of
 * the two factories need none of the concrete headers.
 */
#include "platform/x11/application_parts.h"

#include "platform/x11/application/x11_ui.h"
#include "platform/x11/watch/desktop_watch.h"

namespace x11 {

namespace {

class DesktopWatchRunning : public RunningWatch {
public:
    DesktopWatchRunning(Connection& connection, std::function<void(const RootChanges&)> onChange,
                        std::function<void(const std::string&)> onLoss)
        : watch_(connection, std::move(onChange), std::move(onLoss)) {}

private:
    // The handle adds no calls of its own: deleting it through RunningWatch's virtual destructor
    // destroys this member, which ends the watch.
    DesktopWatch watch_;
};

}  // namespace

std::unique_ptr<platform::UI> makeUI(std::function<platform::Drawing&()> drawing, Log log) {
    return std::make_unique<X11UI>(std::move(drawing), std::move(log));
}

std::unique_ptr<RunningWatch> watchDesktops(Connection& connection,
                                            std::function<void(const RootChanges&)> onChange,
                                            std::function<void(const std::string&)> onLoss) {
    return std::make_unique<DesktopWatchRunning>(connection, std::move(onChange),
                                                 std::move(onLoss));
}

}  // namespace x11

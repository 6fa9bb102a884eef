#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/drawing.h"
#include "platform/ui.h"
#include "platform/x11/ewmh/root_changes.h"

namespace x11 {

class Connection;

// What only the application program reaches: the interface (the tray item over GIO, the GTK
// dialogs) and the watch on the desktops (a GLib source). The host makes each when first asked,
// and each executable links one of two implementations (see CMakeLists.txt):
//   application/: the real ones, for the application program, tests and benchmarks;
//   command/: the statically linked command's, which links no GLib and runs no option that
//   gets there.

using Log = std::function<void(const std::string& line)>;

// The status item as a tray item, dialogs, links and folders opened by the desktop's programs.
std::unique_ptr<platform::UI> makeUI(std::function<platform::Drawing&()> drawing, Log log);

// A watch on the desktops, which runs until it is destroyed.
class RunningWatch {
public:
    virtual ~RunningWatch() = default;
};

// Tells `onChange` of every change of the desktops, the window manager and the monitors on the
// GLib main loop, and `onLoss` once, if the connection breaks. The connection must outlive the
// watch.
std::unique_ptr<RunningWatch> watchDesktops(Connection& connection,
                                            std::function<void(const RootChanges&)> onChange,
                                            std::function<void(const std::string&)> onLoss);

}  // namespace x11

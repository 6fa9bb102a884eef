#pragma once

#include "model/desktops.h"

namespace menubar {

// What the status item and its menu need of the application: the desktops of the last
// refresh, a new refresh, and which Mission Control path runs. The application delegate
// answers; every call comes on the main thread.
class MenuContext {
public:
    virtual ~MenuContext() = default;

    virtual const model::Desktops& desktops() const = 0;
    virtual void refresh() = 0;
    virtual bool legacyActive() const = 0;
};

}  // namespace menubar

#pragma once

#include <memory>
#include <string>

#include "menubar/swatch_picker_view.h"
#include "platform/host.h"

namespace menubar {

// The modal dialog that edits one space's name and colour together.
namespace RenameBox {

// Shows the brand logo, `title`, `info`, the name field, the colour row and Cancel / Save,
// modally, until Save (Return) or Cancel (Escape). True when the user saved; the field and the
// row then hold what the user chose. The field is the host's (UI::makeTextField).
bool run(platform::Host& host, const std::string& title, const std::string& info,
         const std::shared_ptr<platform::TextField>& field,
         const std::shared_ptr<SwatchPickerView>& picker);

}  // namespace RenameBox
}  // namespace menubar

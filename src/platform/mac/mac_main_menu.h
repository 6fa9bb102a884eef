#pragma once

namespace mac {

// Gives the application a main menu with the standard Edit items, unless it has one: an
// accessory application shows no menu bar, yet the editing keys (⌘X, ⌘C, ⌘V, ⌘A, ⌘Z, ⇧⌘Z)
// reach a text field only through the items of a main menu. The shared application must exist.
void installEditMenu();

}  // namespace mac

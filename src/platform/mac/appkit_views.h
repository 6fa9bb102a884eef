// The program's views shown as AppKit views, for the adapters' Objective-C++ files.
#pragma once

#ifndef __OBJC__
#error "appkit_views.h is for the Objective-C++ (.mm) files of the macOS host"
#endif

#import <AppKit/AppKit.h>

#include <memory>

#include "platform/ui.h"

NS_ASSUME_NONNULL_BEGIN

namespace mac {

// A single-line editable NSTextField, empty, with no placeholder; the user's text is read from
// it.
std::shared_ptr<platform::TextField> makeTextField();

// Where a view tree goes: a window's content view follows the window's size, every other view
// sits where its frame says.
enum class ViewPlace { windowContent, subview };

// The view and its subviews as AppKit views, shown where their frames say (in flipped
// superviews when the program's views are flipped). Each program view gets an NSView of its own
// that draws it (View::draw), takes its clicks (View::mouseDown) and shows its tooltips; a label,
// button, image view or text field shows the AppKit control inside it. Each program view is
// shown in its NSView from then on (View::showIn): asked for display, the NSView takes the view's
// frame again and draws at the next turn of the event loop.
NSView* nsViewTree(const std::shared_ptr<platform::View>& view, ViewPlace place);

// The AppKit view that takes the keyboard for a program view of a tree made by nsViewTree: the
// control that shows a standard control (a text field's NSTextField), else the view's own
// NSView. Nil when the view is not in the tree.
NSView* _Nullable nsKeyView(NSView* tree, const platform::View& view);

}  // namespace mac

NS_ASSUME_NONNULL_END

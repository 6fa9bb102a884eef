#pragma once

#include "platform/drawing.h"
#include "platform/x11/gtk/gtk_functions.h"

namespace x11 {

// The bitmap's pixels as a cairo image surface that GTK shows at `scale` pixels to the point;
// the caller owns it.
cairo_surface_t* surfaceFromBitmap(const GtkFunctions& gtk, const platform::Bitmap& bitmap,
                                   int scale);

}  // namespace x11

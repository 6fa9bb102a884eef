#pragma once

#include "platform/drawing.h"

// The drawing module's one entry point, looked up by name after loading it. The caller owns the
// result; the module stays loaded for the rest of the process.
#define KORVEL_DRAW_EXPORT __attribute__((visibility("default")))
inline constexpr const char* drawModuleFileName = "korvel_draw.so";
inline constexpr const char* drawModuleEntryName = "korvel_draw_make";
using KorvelDrawEntry = platform::Drawing* (*)();
extern "C" KORVEL_DRAW_EXPORT platform::Drawing* korvel_draw_make();

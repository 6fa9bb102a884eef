#pragma once

#include "platform/drawing.h"

// The drawing module's one entry point, looked up by name after loading it. The caller owns the
// result; the module stays loaded for the rest of the process.
#define KORVEL_SIM_DRAW_EXPORT __attribute__((visibility("default")))
inline constexpr const char* korvelSimDrawModuleName = "korvel_sim_draw.so";
inline constexpr const char* korvelSimDrawEntryName = "korvel_sim_draw_make";
using KorvelSimDrawEntry = platform::Drawing* (*)();
extern "C" KORVEL_SIM_DRAW_EXPORT platform::Drawing* korvel_sim_draw_make();

#pragma once

#include <cstdint>
#include <vector>

#include "platform/workspace.h"

namespace app {

// Whether the process `self` must leave because another instance of the program came first.
// `instances`: the running applications with the program's bundle identifier, in any order,
// this process among them or not.
//
// One instance runs at a time, and the one that finds another leaves. Two started at the same
// moment each find the other, so they agree on the one that stays by their start order (launch
// date, then pid). An instance whose start is unknown (started by its executable, not through
// the system's launcher) counts as already running, before this one: it may have run for hours.
// So does every instance when this one's own start is unknown. Of two whose starts are both
// unknown, the one with the smaller pid stays, so that two started together never both leave.
bool anotherInstanceCameFirst(const std::vector<platform::RunningApplication>& instances,
                              std::int32_t self);

}  // namespace app

#pragma once

namespace linuxhost {

// Makes present in one call the heap a short command is about to touch page by page: what the
// script options need on a world of a few dozen spaces. Every first touch of a page is a trip
// into the kernel, dear on a virtual machine; a whole range made present at once costs a
// fraction of that. Nothing changes when the system cannot. (The code needs no such help: the
// command's link places what these options run side by side.)
void makeStartUpMemoryPresent();

}  // namespace linuxhost

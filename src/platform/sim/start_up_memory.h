#pragma once

namespace sim {

// Makes present in a few calls the memory a short command is about to touch page by page: its
// code and the heap a command needs on a world of a few dozen spaces. Every first touch of a
// page is a trip into the kernel, dear on a virtual machine; a whole range made present at once
// costs a fraction of that. Nothing changes when the system cannot.
void makeStartUpMemoryPresent();

}  // namespace sim

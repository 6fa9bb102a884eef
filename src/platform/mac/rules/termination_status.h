#pragma once

namespace mac {

// How a process that was waited for ended, from the status waitpid gives, as NSTask's
// terminationStatus tells it: the exit status of a process that exited, the number of the
// signal that ended one that did not. So a tool killed part way never reads as a success.
int terminationStatusOf(int waitStatus);

}  // namespace mac

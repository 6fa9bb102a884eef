/*
 * Decodes a wait status: exit status 3 gives 3, SIGKILL gives 9.
 */
#include "platform/mac/rules/termination_status.h"

#include <sys/wait.h>

namespace mac {

int terminationStatusOf(int waitStatus) {
    if (WIFEXITED(waitStatus)) return WEXITSTATUS(waitStatus);
    return WTERMSIG(waitStatus);
}

}  // namespace mac

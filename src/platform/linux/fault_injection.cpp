/*
 * Records each call's name and uses the length of that record as the count, handing out the armed
 * error when it equals the chosen number.
 */
#include "platform/linux/fault_injection.h"

namespace linuxhost {

void FaultInjection::failCall(int k, int error) {
    failAt_ = k;
    error_ = error;
    injected_ = false;
    calls_.clear();
}

void FaultInjection::disarm() {
    // Position 0 never matches, because failureFor records the call before it compares, so the
    // count is at least 1.
    failCall(0, 0);
}

int FaultInjection::fstatfs(int fd, struct statfs* info) {
    int result = SystemCalls::fstatfs(fd, info);
    if (result == 0 && fileSystemType_) info->f_type = *fileSystemType_;
    return result;
}

int FaultInjection::failureFor(const char* call) {
    calls_.emplace_back(call);
    if (static_cast<int>(calls_.size()) != failAt_ || error_ == 0) return 0;
    injected_ = true;
    return error_;
}

}  // namespace linuxhost

#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/linux/system_calls.h"

namespace linuxhost {

// System calls of which one can be made to fail, for tests of what a failure at any step leaves
// behind. Armed with (k, error), the k-th call from then on fails with `error` without being made
// (a failing close still releases its descriptor); every other call is made as usual. A test
// arms k = 1, 2, ... until a run ends without reaching its k-th call.
class FaultInjection : public SystemCalls {
public:
    void failCall(int k, int error);
    // Calls are made as usual again; the count starts afresh.
    void disarm();
    // From now on `fstatfs` names this file system type (a statfs f_type) for every file, so a
    // test can take the paths another file system would; nullopt: the real one again.
    void reportFileSystemType(std::optional<long> type) { fileSystemType_ = type; }

    int fstatfs(int fd, struct statfs* info) override;

    // Whether the armed failure was handed out.
    bool injected() const { return injected_; }
    // The calls made or failed since the last arming, by name.
    const std::vector<std::string>& calls() const { return calls_; }

protected:
    int failureFor(const char* call) override;

private:
    int failAt_ = 0;
    int error_ = 0;
    bool injected_ = false;
    std::vector<std::string> calls_;
    std::optional<long> fileSystemType_;
};

}  // namespace linuxhost

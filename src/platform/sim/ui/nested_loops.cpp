#include "platform/sim/ui/nested_loops.h"

#include <algorithm>

namespace sim {

int NestedLoops::run(const std::function<void()>& opened, int unended) {
    Session session;
    running_.push_back(&session);
    if (opened) opened();
    if (session.running) loop_.runWhile(session.running);
    std::erase(running_, &session);
    return session.running ? unended : session.code;
}

void NestedLoops::endInnermost(int code) {
    if (running_.empty()) return;
    Session* innermost = running_.back();
    // Ended once: a second stop before the loop has noticed keeps the first code.
    if (!innermost->running) return;
    innermost->running = false;
    innermost->code = code;
}

}  // namespace sim

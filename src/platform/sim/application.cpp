/*
 * Plays the shared application's life cycle: making it runs a callback once, its policy goes to
 * the recorder's state, and running hands the launch callback to the event loop. Two flags carry
 * the order between calls: exists_ guards creation, and policyShown_ tells run() whether a policy
 * was already set. terminate() records first, then either exits the process or stops the loops.
 */
#include "platform/sim/application.h"

#include <cstdlib>

namespace sim {

const char* activationPolicyName(platform::ActivationPolicy policy) {
    switch (policy) {
        case platform::ActivationPolicy::regular:
            return "regular";
        case platform::ActivationPolicy::accessory:
            return "accessory";
        case platform::ActivationPolicy::prohibited:
            return "prohibited";
    }
    return "regular";
}

SimApplication::SimApplication(linuxhost::GlibEventLoop& loop, Recorder& recorder,
                               std::function<void()> created,
                               std::function<platform::ActivationPolicy()> initialPolicy,
                               bool terminateEndsProcess)
    : loop_(loop),
      recorder_(recorder),
      created_(std::move(created)),
      initialPolicy_(std::move(initialPolicy)),
      terminateEndsProcess_(terminateEndsProcess) {}

void SimApplication::create() {
    if (exists_) return;
    // Set before the callback, so a nested create() from inside it returns at once.
    exists_ = true;
    created_();
}

void SimApplication::setActivationPolicy(platform::ActivationPolicy policy) {
    policyShown_ = true;
    recorder_.setState("activationPolicy", activationPolicyName(policy));
}

void SimApplication::activateIgnoringOtherApps() {
    recorder_.recordEvent("activate");
}

void SimApplication::run(std::function<void()> didFinishLaunching) {
    create();
    // The initial policy is asked for only here, so a program's earlier choice is never
    // overwritten.
    if (!policyShown_) setActivationPolicy(initialPolicy_());
    loop_.post(std::move(didFinishLaunching));
    loop_.run();
}

void SimApplication::terminate() {
    recorder_.recordEvent("quit");
    // What the program wrote is out; the recorder writes through at once.
    if (terminateEndsProcess_) std::exit(0);
    loop_.stopAll();
}

}  // namespace sim

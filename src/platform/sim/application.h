#pragma once

#include <functional>

#include "platform/application.h"
#include "platform/linux/event_loop.h"
#include "platform/sim/recorder.h"

namespace sim {

// The shared application: its activation policy shows in the state, activation and quitting in
// the events. The policy the bundle gives shows once the application runs, unless the program set
// one before: an instance that leaves at once, having found another one running, shows nothing.
//
// Terminating records `quit`, then ends the process with status 0 there and then, as the
// platform does, so nothing the program does after the call ever happens. A host that must
// outlive it (a test running the program in its own process) ends every running loop instead,
// and the call returns.
class SimApplication : public platform::Application {
public:
    // `created` runs once, when the shared application object is made (the host registers the
    // instance then); `initialPolicy` is the policy the bundle gives it.
    SimApplication(linuxhost::GlibEventLoop& loop, Recorder& recorder,
                   std::function<void()> created,
                   std::function<platform::ActivationPolicy()> initialPolicy,
                   bool terminateEndsProcess);

    void create() override;
    void setActivationPolicy(platform::ActivationPolicy policy) override;
    void activateIgnoringOtherApps() override;
    void run(std::function<void()> didFinishLaunching) override;
    void terminate() override;

private:
    linuxhost::GlibEventLoop& loop_;
    Recorder& recorder_;
    std::function<void()> created_;
    std::function<platform::ActivationPolicy()> initialPolicy_;
    bool terminateEndsProcess_;
    bool exists_ = false;
    bool policyShown_ = false;
};

const char* activationPolicyName(platform::ActivationPolicy policy);

}  // namespace sim

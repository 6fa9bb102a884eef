#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/sim/sim_host.h"

namespace test {

// A simulated host writing its state and events into a fresh folder, which the tests read as
// an outside observer would.
class UITest : public testing::Test {
protected:
    UITest() {
        std::string pattern = (std::filesystem::temp_directory_path() / "korvel-ui-XXXXXX");
        folder_ = ::mkdtemp(pattern.data());
    }
    ~UITest() override {
        // The main context outlives the host: no timer of this test may fire in the next one.
        for (auto& timer : timers_) timer->invalidate();
        timers_.clear();
        host_.reset();
        std::filesystem::remove_all(folder_);
    }

    sim::SimHost& host(nlohmann::json world = nlohmann::json::object()) {
        sim::HostOptions options;
        options.world = std::move(world);
        options.outDir = (folder_ / "out").string();
        options.home = (folder_ / "home").string();
        options.clock = std::make_shared<sim::ManualClock>();
        host_ = sim::makeHost(options);
        return *host_;
    }
    platform::UI& ui() { return host_->ui(); }
    // Where the host writes.
    std::filesystem::path outFolder() const { return folder_ / "out"; }

    nlohmann::json state() const {
        std::ifstream file(folder_ / "out/state.json");
        return nlohmann::json::parse(file, nullptr, false);
    }
    // The logged events of that name, in order.
    std::vector<nlohmann::json> events(const std::string& name) const {
        std::vector<nlohmann::json> found;
        std::ifstream file(folder_ / "out/events.jsonl");
        for (std::string line; std::getline(file, line);) {
            auto event = nlohmann::json::parse(line, nullptr, false);
            if (event.value("event", "") == name) found.push_back(event);
        }
        return found;
    }

    // Runs the task from a one-shot timer a moment from now, as the program's own
    // three-second timers end what waits in the event loop.
    void after(double seconds, std::function<void()> task) {
        timers_.push_back(host_->eventLoop().scheduleOnce(seconds, owner_, std::move(task)));
    }
    // Counts how often a repeating timer fires.
    void countTicks(double interval, int& ticks) {
        timers_.push_back(
            host_->eventLoop().scheduleRepeating(interval, 0, owner_, [&ticks] { ++ticks; }));
    }

private:
    std::filesystem::path folder_;
    std::unique_ptr<sim::SimHost> host_;
    std::vector<std::shared_ptr<platform::Timer>> timers_;
    platform::Lifetime owner_;
};

}  // namespace test

#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace linuxhost {

// One worker thread running tasks one at a time, in submission order. Started on first use;
// at destruction the running task finishes and the ones still waiting are dropped.
class BackgroundQueue {
public:
    ~BackgroundQueue();
    void submit(std::function<void()> task);

private:
    void work();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> tasks_;
    bool stopping_ = false;
    std::thread worker_;
};

}  // namespace linuxhost

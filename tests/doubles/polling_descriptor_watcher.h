#pragma once
// A DescriptorWatcher that a test turns by hand: RunUntil polls the watched descriptors and
// calls back those that became readable, as an event loop would, until a condition holds.
//
//   PollingDescriptorWatcher loop;
//   InstanceServer server(loop, path, [&] { ++asked; });
//   loop.RunUntil([&] { return asked == 1; });   // false when it did not come in time

#include <poll.h>

#include <chrono>
#include <functional>
#include <map>
#include <vector>

#include "platform/core/descriptor_watcher.h"

class PollingDescriptorWatcher final : public DescriptorWatcher {
public:
    void Watch(int descriptor, std::function<void()> readable) override { Watched[descriptor] = std::move(readable); }
    void Forget(int descriptor) override { Watched.erase(descriptor); }

    std::size_t WatchedCount() const { return Watched.size(); }

    // Serves the watched descriptors until `done` is true (true) or `limit` has passed (false).
    bool RunUntil(const std::function<bool()>& done, std::chrono::milliseconds limit = std::chrono::seconds(10))
    {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (!done()) {
            if (std::chrono::steady_clock::now() >= deadline)
                return false;
            RunOnce(std::chrono::milliseconds(5));
        }
        return true;
    }

    // Serves whatever becomes readable within `wait`.
    void RunOnce(std::chrono::milliseconds wait)
    {
        std::vector<pollfd> descriptors;
        for (const auto& [descriptor, callback] : Watched)
            descriptors.push_back({descriptor, POLLIN, 0});
        if (poll(descriptors.data(), descriptors.size(), static_cast<int>(wait.count())) <= 0)
            return;
        for (const pollfd& descriptor : descriptors) {
            // A callback may have forgotten (or replaced) another descriptor meanwhile.
            const auto found = Watched.find(descriptor.fd);
            if ((descriptor.revents & (POLLIN | POLLHUP | POLLERR)) == 0 || found == Watched.end())
                continue;
            const std::function<void()> callback = found->second;
            callback();
        }
    }

private:
    std::map<int, std::function<void()>> Watched;
};

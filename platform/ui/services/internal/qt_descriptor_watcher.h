#pragma once
// The core's DescriptorWatcher on Qt's event loop: one socket notifier per watched descriptor.
// A callback may forget its own descriptor; that notifier is deleted once the loop has it back.
//
//   QtDescriptorWatcher watcher;
//   watcher.Watch(descriptor, [] { /* read it */ });   // called from the running event loop

#include <functional>
#include <memory>
#include <unordered_map>

#include "platform/core/descriptor_watcher.h"

class QSocketNotifier;

class QtDescriptorWatcher final : public DescriptorWatcher {
public:
    QtDescriptorWatcher();
    ~QtDescriptorWatcher() override;
    QtDescriptorWatcher(const QtDescriptorWatcher&) = delete;
    QtDescriptorWatcher& operator=(const QtDescriptorWatcher&) = delete;

    void Watch(int descriptor, std::function<void()> readable) override;
    void Forget(int descriptor) override;

private:
    std::unordered_map<int, std::unique_ptr<QSocketNotifier>> Notifiers;
    QSocketNotifier* Dispatching = nullptr; // the notifier whose callback runs now
};

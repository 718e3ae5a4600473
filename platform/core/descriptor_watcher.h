#pragma once
// The event loop's side of a file descriptor: the core opens sockets and timers without Qt,
// and the layer that runs the loop watches them (the ui with socket notifiers, a test with
// poll). A callback runs on the loop's thread and may Watch or Forget any descriptor, its own
// included.
//
//   watcher.Watch(listener, [&] { AcceptWaitingConnections(); });
//   ...
//   watcher.Forget(listener);   // before closing it
//   close(listener);

#include <functional>

class DescriptorWatcher {
public:
    virtual ~DescriptorWatcher() = default;
    // Calls `readable` from the event loop each time `descriptor` has something to read (a
    // connection to accept, bytes, the end of the stream, a timer's expiry), until Forget.
    // Watching a descriptor again replaces its callback.
    virtual void Watch(int descriptor, std::function<void()> readable) = 0;
    // Stops watching `descriptor`; nothing happens for one that is not watched. Called before
    // the descriptor is closed, so that a later descriptor of the same number is not confused
    // with it.
    virtual void Forget(int descriptor) = 0;
};

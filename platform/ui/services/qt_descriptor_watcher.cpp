/*
 * Keeps a map from descriptor to its notifier, and marks the one whose callback is running so that
 * Forget can tell when deleting it must wait.
 */
#include "platform/ui/services/internal/qt_descriptor_watcher.h"

#include <QSocketNotifier>

QtDescriptorWatcher::QtDescriptorWatcher() = default;

QtDescriptorWatcher::~QtDescriptorWatcher() = default;

void QtDescriptorWatcher::Watch(int descriptor, std::function<void()> readable)
{
    // emplace keeps an entry that already exists, so the old notifier has to go first.
    Forget(descriptor);
    auto notifier = std::make_unique<QSocketNotifier>(descriptor, QSocketNotifier::Read);
    QSocketNotifier* raw = notifier.get();
    QObject::connect(raw, &QSocketNotifier::activated, raw, [this, raw, readable = std::move(readable)] {
        QSocketNotifier* outer = Dispatching;
        Dispatching = raw;
        readable();
        // A callback may run a nested event loop, so the outer mark comes back.
        Dispatching = outer;
    });
    Notifiers.emplace(descriptor, std::move(notifier));
}

void QtDescriptorWatcher::Forget(int descriptor)
{
    const auto found = Notifiers.find(descriptor);
    if (found == Notifiers.end())
        return;
    std::unique_ptr<QSocketNotifier> notifier = std::move(found->second);
    Notifiers.erase(found);
    notifier->setEnabled(false);
    // The notifier whose signal is being delivered goes when the loop has it back.
    if (notifier.get() == Dispatching)
        notifier.release()->deleteLater();
}

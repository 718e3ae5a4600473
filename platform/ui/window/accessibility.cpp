#include "platform/ui/window/accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QMetaObject>
#include <QWidget>

#include <optional>
#include <type_traits>
#include <utility>

#include "platform/ui/gdi/internal/windows_text_strings.h"
#include "platform/ui/window/internal/accessible_leaf.h"
#include "platform/ui/window/internal/native_window.h"
#include "platform/ui/window/internal/window_internal.h"
#include "platform/ui/window/internal/window_registry.h"
#include "platform/ui/window/window_operations.h"
#include "platform/ui/window/internal/accessible_childless.h"

namespace {

using ExposedItems = AccessibleTexts;
static_assert(std::is_same_v<decltype(ExposedItems::Interfaces)::value_type, QAccessible::Id>);

// The window's texts, or null when it has none (or is gone).
ExposedItems* ExposedOf(HWND window)
{
    WindowRecord* record = FindWindowRecord(window);
    return record && record->Accessible ? &*record->Accessible : nullptr;
}

QWidget* SurfaceOf(HWND window)
{
    const WindowRecord* record = FindWindowRecord(window);
    return record ? record->Surface.data() : nullptr;
}

// One item: a read-only static text inside the client area.
class AccessibleTextItem final : public AccessibleLeaf {
public:
    AccessibleTextItem(HWND window, std::size_t index) : Window(window), Index(index) {}

    QString text(QAccessible::Text kind) const override
    {
        const AccessibleItem* item = Item();
        if (item && kind == QAccessible::Description)
            return FromWindowsText(AccessibleDescription(Window, Index));
        if (!item || (kind != QAccessible::Name && kind != QAccessible::Value))
            return {};
        return FromWindowsText(item->Text);
    }
    QAccessible::Role role() const override { return QAccessible::StaticText; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.readOnly = true;
        const ExposedItems* exposed = ExposedOf(Window);
        if (exposed && exposed->FocusItem == Index) {
            state.focusable = true;
            state.focused = GetFocus() == Window;
        }
        return state;
    }

private:
    QWidget* Holder() const override { return SurfaceOf(Window); }
    const AccessibleItem* Item() const override
    {
        const ExposedItems* exposed = ExposedOf(Window);
        if (!exposed || Index >= exposed->Items.size())
            return nullptr;
        return &exposed->Items[Index];
    }

    HWND Window;
    std::size_t Index;
};

// The window's notification: what AnnounceToReader said last, a leaf of the client surface.
class AccessibleNotification final : public AccessibleChildless {
public:
    explicit AccessibleNotification(HWND window) : Window(window) {}

    bool isValid() const override { return ExposedOf(Window) && SurfaceOf(Window); }
    QAccessibleInterface* parent() const override
    {
        QWidget* surface = SurfaceOf(Window);
        return surface ? QAccessible::queryAccessibleInterface(surface) : nullptr;
    }
    QString text(QAccessible::Text kind) const override
    {
        const ExposedItems* exposed = ExposedOf(Window);
        return exposed && kind == QAccessible::Name ? FromWindowsText(exposed->AnnouncedText) : QString();
    }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.readOnly = true;
        return state;
    }
    QRect rect() const override { return {}; }

private:
    HWND Window;
};

// The window's focus item while the window itself has the focus and its texts are exposed;
// else null.
QAccessibleInterface* FocusedItem(HWND window)
{
    const ExposedItems* exposed = ExposedOf(window);
    if (!exposed || !exposed->Exposed || !exposed->FocusItem || GetFocus() != window
        || *exposed->FocusItem >= exposed->Interfaces.size())
        return nullptr;
    return QAccessible::accessibleInterface(exposed->Interfaces[*exposed->FocusItem]);
}

// A client surface: its child windows (buttons) as Qt knows them, then the drawn items, then
// the notification once one was said.
class AccessibleSurface final : public QAccessibleWidget {
public:
    AccessibleSurface(QWidget* widget, HWND window) : QAccessibleWidget(widget, QAccessible::Client), Window(window) {}

    int childCount() const override { return QAccessibleWidget::childCount() + static_cast<int>(Ids().size()); }
    QAccessibleInterface* child(int index) const override
    {
        const int own = QAccessibleWidget::childCount();
        if (index < own)
            return QAccessibleWidget::child(index);
        const std::size_t item = static_cast<std::size_t>(index - own);
        return item < Ids().size() ? QAccessible::accessibleInterface(Ids()[item]) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        const std::vector<QAccessible::Id> ids = Ids();
        for (std::size_t i = 0; i < ids.size(); ++i)
            if (QAccessible::accessibleInterface(ids[i]) == child)
                return QAccessibleWidget::childCount() + static_cast<int>(i);
        return QAccessibleWidget::indexOfChild(child);
    }
    // While the window itself has the focus, its focus item is what has it, not the surface:
    // a reader looking for the focused object finds one, the item.
    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        if (FocusedItem(Window))
            state.focused = false;
        return state;
    }
    QAccessibleInterface* focusChild() const override
    {
        if (QAccessibleInterface* item = FocusedItem(Window))
            return item;
        return QAccessibleWidget::focusChild();
    }

private:
    std::vector<QAccessible::Id> Ids() const
    {
        std::vector<QAccessible::Id> ids;
        if (const ExposedItems* exposed = ExposedOf(Window)) {
            ids = exposed->Interfaces;
            if (exposed->Announcement)
                ids.push_back(*exposed->Announcement);
        }
        return ids;
    }

    HWND Window;
};

// Qt's own widget interfaces come first for a plain QWidget class, so the surface's interface is
// put in Qt's cache by hand, in place of the one Qt made for it.
void InstallSurfaceInterface(QWidget* surface, HWND window)
{
    QAccessibleInterface* current = QAccessible::queryAccessibleInterface(surface);
    if (dynamic_cast<AccessibleSurface*>(current))
        return;
    if (current)
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(current));
    QAccessible::registerAccessibleInterface(new AccessibleSurface(surface, window));
}

void ForgetInterfaces(ExposedItems& exposed)
{
    for (QAccessible::Id id : exposed.Interfaces)
        QAccessible::deleteAccessibleInterface(id);
    exposed.Interfaces.clear();
}

// The notification goes with the window's texts.
void ForgetAnnouncement(ExposedItems& exposed)
{
    if (exposed.Announcement)
        QAccessible::deleteAccessibleInterface(*exposed.Announcement);
    exposed.Announcement.reset();
}

// The surface went while the record stays (a handle reused after wrapping has another surface).
void Forget(HWND window, const QObject* surface)
{
    WindowRecord* record = FindWindowRecord(window);
    if (record && (record->Surface.isNull() || record->Surface.data() == surface))
        ReleaseAccessibleTexts(*record);
}

// The window's texts, made on first use; they go with the window or with its surface.
ExposedItems* EntryOf(HWND window)
{
    WindowRecord* record = FindWindowRecord(window);
    if (!record || !record->Surface)
        return nullptr;
    if (!record->Accessible) {
        record->Accessible.emplace();
        QObject::connect(record->Surface.data(), &QObject::destroyed,
            [window](QObject* surface) { Forget(window, surface); });
    }
    return &*record->Accessible;
}

// Puts the items into Qt's accessible tree: new interfaces when their number changed (or the
// window was never exposed), else a name change for each text that differs.
void Expose(HWND window, ExposedItems& exposed, std::vector<AccessibleItem> items)
{
    QWidget* surface = SurfaceOf(window);
    if (!surface)
        return;
    InstallSurfaceInterface(surface, window);
    const std::vector<AccessibleItem> previous = std::exchange(exposed.Items, std::move(items));
    const bool wasExposed = std::exchange(exposed.Exposed, true);
    if (!wasExposed || previous.size() != exposed.Items.size()) {
        ForgetInterfaces(exposed);
        for (std::size_t i = 0; i < exposed.Items.size(); ++i)
            exposed.Interfaces.push_back(QAccessible::registerAccessibleInterface(new AccessibleTextItem(window, i)));
        QAccessibleEvent changed(surface, QAccessible::ObjectReorder);
        QAccessible::updateAccessibility(&changed);
        return;
    }
    for (std::size_t i = 0; i < exposed.Items.size(); ++i) {
        if (exposed.Items[i].Text == previous[i].Text)
            continue;
        QAccessibleEvent changed(QAccessible::accessibleInterface(exposed.Interfaces[i]), QAccessible::NameChanged);
        QAccessible::updateAccessibility(&changed);
    }
}

// Follows Qt's word on whether an assistive technology listens; when one starts, every window's
// items are made and exposed. Until Qt has told a change, its platform's present state holds.
class ListeningObserver final : public QAccessible::ActivationObserver {
public:
    ListeningObserver() { QAccessible::installActivationObserver(this); }
    ~ListeningObserver() override { QAccessible::removeActivationObserver(this); }
    ListeningObserver(const ListeningObserver&) = delete;
    ListeningObserver& operator=(const ListeningObserver&) = delete;

    void accessibilityActiveChanged(bool active) override
    {
        Told = active;
        if (!active)
            return;
        // A destroyed window's texts went with its record, so no source of a window object
        // that is gone is ever asked.
        std::vector<HWND> windows;
        ForEachWindowRecord([&](const WindowRecord& record) {
            if (record.Accessible && record.Surface)
                windows.push_back(record.Handle);
        });
        for (HWND window : windows)
            if (ExposedItems* exposed = ExposedOf(window); exposed && SurfaceOf(window)) {
                Expose(window, *exposed, exposed->Source ? exposed->Source() : exposed->Items);
                TellAccessibleFocus(window);
            }
    }

    bool Listens() const { return Told.value_or(QAccessible::isActive()); }

private:
    std::optional<bool> Told;
};

// Installed as the program starts, so that no change is missed before the first window.
ListeningObserver Listening;

// A window's frame reads as a frame (Qt reads a plain top-level widget as a filler), named by
// its caption. A dialog's frame is read as a dialog instead (dialog/ installs its own).
QAccessibleInterface* MakeAccessibleFrame(const QString&, QObject* object)
{
    auto* frame = dynamic_cast<FrameWindow*>(object);
    return frame ? new QAccessibleWidget(frame, QAccessible::Window) : nullptr;
}

} // namespace

void ReleaseAccessibleTexts(WindowRecord& record)
{
    if (!record.Accessible)
        return;
    ForgetInterfaces(*record.Accessible);
    ForgetAnnouncement(*record.Accessible);
    record.Accessible.reset();
}

bool AssistiveTechnologyListens() { return Listening.Listens(); }

void ReadFramesAsFrames()
{
    static const bool installed = [] {
        QAccessible::installFactory(MakeAccessibleFrame);
        return true;
    }();
    (void)installed;
}

void SetAccessibleItems(HWND window, std::span<const AccessibleItem> items)
{
    ExposedItems* exposed = EntryOf(window);
    if (!exposed)
        return;
    exposed->Source = nullptr;
    std::vector<AccessibleItem> copy(items.begin(), items.end());
    if (AssistiveTechnologyListens())
        Expose(window, *exposed, std::move(copy));
    else
        exposed->Items = std::move(copy);
}

void SetAccessibleItems(HWND window, AccessibleItemSource source)
{
    ExposedItems* exposed = EntryOf(window);
    if (!exposed)
        return;
    exposed->Source = std::move(source);
    if (AssistiveTechnologyListens() && exposed->Source)
        Expose(window, *exposed, exposed->Source());
}

std::vector<AccessibleItem> AccessibleItems(HWND window)
{
    const ExposedItems* exposed = ExposedOf(window);
    return !exposed || !exposed->Exposed ? std::vector<AccessibleItem>{} : exposed->Items;
}

void SetAccessibleDescriber(HWND window, AccessibleDescriber describer)
{
    if (ExposedItems* exposed = ExposedOf(window))
        exposed->Describe = std::move(describer);
}

void SetAccessibleFocusItem(HWND window, std::size_t index)
{
    ExposedItems* exposed = EntryOf(window);
    if (!exposed || exposed->FocusItem == index)
        return;
    exposed->FocusItem = index;
    TellAccessibleFocus(window);
}

void TellAccessibleFocus(HWND window)
{
    QWidget* surface = SurfaceOf(window);
    if (!surface || !AssistiveTechnologyListens() || !FocusedItem(window))
        return;
    // After the focus change Qt tells for the surface itself, so the item is the reader's last word.
    QMetaObject::invokeMethod(surface, [window] {
        if (QAccessibleInterface* item = FocusedItem(window)) {
            QAccessibleEvent focused(item, QAccessible::Focus);
            QAccessible::updateAccessibility(&focused);
        }
    }, Qt::QueuedConnection);
}

void AnnounceToReader(HWND window, const std::string& text)
{
    ExposedItems* exposed = EntryOf(window);
    if (!exposed || !AssistiveTechnologyListens())
        return;
    exposed->AnnouncedText = text;
    if (!exposed->Announcement)
        exposed->Announcement = QAccessible::registerAccessibleInterface(new AccessibleNotification(window));
    QAccessibleEvent shown(QAccessible::accessibleInterface(*exposed->Announcement), QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

std::string AccessibleDescription(HWND window, std::size_t index)
{
    const ExposedItems* exposed = ExposedOf(window);
    if (!exposed || !exposed->Describe || index >= exposed->Items.size())
        return {};
    return exposed->Describe(index);
}

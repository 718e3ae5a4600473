#include "platform/ui/accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

#include <map>
#include <optional>
#include <utility>

#include "platform/ui/native_window.h"
#include "platform/ui/windows_text_strings.h"
#include "platform/ui/window_registry.h"

namespace {

struct ExposedItems {
    AccessibleItemSource Source; // empty when the items were given as they are
    std::vector<AccessibleItem> Items;
    std::vector<QAccessible::Id> Interfaces; // one per item, owned by Qt's accessibility cache
    AccessibleDescriber Describe;            // the items' descriptions, asked for when read
    bool Exposed = false;                    // the items are in Qt's accessible tree
};

std::map<HWND, ExposedItems>& ExposedByWindow()
{
    static std::map<HWND, ExposedItems> exposed;
    return exposed;
}


QWidget* SurfaceOf(HWND window)
{
    const WindowRecord* record = FindWindowRecord(window);
    return record ? record->Surface.data() : nullptr;
}

// One item: a read-only static text inside the client area.
class AccessibleTextItem final : public QAccessibleInterface {
public:
    AccessibleTextItem(HWND window, std::size_t index) : Window(window), Index(index) {}

    bool isValid() const override { return Item() != nullptr && SurfaceOf(Window) != nullptr; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return parent() ? parent()->window() : nullptr; }
    QAccessibleInterface* parent() const override
    {
        QWidget* surface = SurfaceOf(Window);
        return surface ? QAccessible::queryAccessibleInterface(surface) : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }

    QString text(QAccessible::Text kind) const override
    {
        const AccessibleItem* item = Item();
        if (item && kind == QAccessible::Description)
            return FromWindowsText(AccessibleDescription(Window, Index));
        if (!item || (kind != QAccessible::Name && kind != QAccessible::Value))
            return {};
        return FromWindowsText(item->Text);
    }
    void setText(QAccessible::Text, const QString&) override {}

    QRect rect() const override
    {
        const AccessibleItem* item = Item();
        QWidget* surface = SurfaceOf(Window);
        if (!item || !surface)
            return {};
        const QPoint origin = surface->mapToGlobal(QPoint(item->Area.left, item->Area.top));
        return QRect(origin, QSize(Width(item->Area), Height(item->Area)));
    }
    QAccessible::Role role() const override { return QAccessible::StaticText; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.readOnly = true;
        return state;
    }

private:
    const AccessibleItem* Item() const
    {
        auto found = ExposedByWindow().find(Window);
        if (found == ExposedByWindow().end() || Index >= found->second.Items.size())
            return nullptr;
        return &found->second.Items[Index];
    }

    HWND Window;
    std::size_t Index;
};

// A client surface: its child windows (buttons) as Qt knows them, then the drawn items.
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
        const std::vector<QAccessible::Id>& ids = Ids();
        for (std::size_t i = 0; i < ids.size(); ++i)
            if (QAccessible::accessibleInterface(ids[i]) == child)
                return QAccessibleWidget::childCount() + static_cast<int>(i);
        return QAccessibleWidget::indexOfChild(child);
    }

private:
    const std::vector<QAccessible::Id>& Ids() const
    {
        static const std::vector<QAccessible::Id> none;
        auto found = ExposedByWindow().find(Window);
        return found == ExposedByWindow().end() ? none : found->second.Interfaces;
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

void Forget(HWND window)
{
    auto found = ExposedByWindow().find(window);
    if (found == ExposedByWindow().end())
        return;
    ForgetInterfaces(found->second);
    ExposedByWindow().erase(found);
}

// The window's entry, made on first use; it goes with the window's surface.
ExposedItems* EntryOf(HWND window)
{
    QWidget* surface = SurfaceOf(window);
    if (!surface)
        return nullptr;
    auto [entry, isNew] = ExposedByWindow().try_emplace(window);
    if (isNew)
        QObject::connect(surface, &QObject::destroyed, [window] { Forget(window); });
    return &entry->second;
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
        // A window already destroyed keeps its entry until its surface goes, later; its source
        // may belong to a window object that is gone, so it is never asked.
        for (auto& [window, exposed] : ExposedByWindow())
            if (SurfaceOf(window))
                Expose(window, exposed, exposed.Source ? exposed.Source() : exposed.Items);
    }

    bool Listens() const { return Told.value_or(QAccessible::isActive()); }

private:
    std::optional<bool> Told;
};

// Installed as the program starts, so that no change is missed before the first window.
ListeningObserver Listening;

} // namespace

bool AssistiveTechnologyListens() { return Listening.Listens(); }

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
    auto found = ExposedByWindow().find(window);
    return found == ExposedByWindow().end() || !found->second.Exposed ? std::vector<AccessibleItem>{}
                                                                       : found->second.Items;
}

void SetAccessibleDescriber(HWND window, AccessibleDescriber describer)
{
    auto found = ExposedByWindow().find(window);
    if (found != ExposedByWindow().end())
        found->second.Describe = std::move(describer);
}

std::string AccessibleDescription(HWND window, std::size_t index)
{
    auto found = ExposedByWindow().find(window);
    if (found == ExposedByWindow().end() || !found->second.Describe || index >= found->second.Items.size())
        return {};
    return found->second.Describe(index);
}

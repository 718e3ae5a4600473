/*
 * Makes a group box answer accessibility queries as a list of given entries. SetAccessibleList
 * stores the entries in a child object of the box, puts a list interface for the box into Qt's
 * cache and registers one item interface per entry. The interfaces hold no texts: each query looks
 * up the stored entries again, so a renewal with the same count needs only new data and change
 * events. The entries are therefore stored before any event is sent.
 */
#include "platform/ui/dialog/accessible_list.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QGroupBox>
#include <QPointer>

#include <utility>
#include <vector>

#include "platform/ui/dialog/internal/standard_control.h"
#include "platform/ui/gdi/internal/windows_text_strings.h"
#include "platform/ui/window/internal/accessible_leaf.h"
#include "platform/ui/window/internal/window_registry.h"

namespace {

// What the list holds, kept by the group box (a child object, so it goes with the window): the
// entries, the selected one, and the items' interfaces, which Qt's accessibility cache owns.
class AccessibleListEntries final : public QObject {
public:
    explicit AccessibleListEntries(QGroupBox* group) : QObject(group) {}
    // Runs when the group box deletes its children, so the item interfaces leave Qt's cache along
    // with it.
    ~AccessibleListEntries() override { ForgetItems(); }
    AccessibleListEntries(const AccessibleListEntries&) = delete;
    AccessibleListEntries& operator=(const AccessibleListEntries&) = delete;

    void ForgetItems()
    {
        for (QAccessible::Id id : Items)
            QAccessible::deleteAccessibleInterface(id);
        // The ids are dead once their interfaces are deleted; keeping them would make the list
        // count children that no longer exist.
        Items.clear();
    }

    std::vector<AccessibleItem> Entries;
    // Either empty or an index into Entries; SetAccessibleList resets an index past the end before
    // storing it.
    std::optional<std::size_t> Selected;
    // Runs parallel to Entries: the id at position i belongs to the item that reads entry i.
    std::vector<QAccessible::Id> Items;
};

// The class has no meta-object of its own (findChild would take any QObject for it).
AccessibleListEntries* EntriesOf(QObject* group)
{
    if (!group)
        return nullptr;
    // Looks at direct children only, which is where the constructor's parent argument puts the
    // object.
    for (QObject* child : group->children())
        if (auto* entries = dynamic_cast<AccessibleListEntries*>(child))
            return entries;
    return nullptr;
}

class AccessibleListItem final : public AccessibleLeaf {
public:
    AccessibleListItem(QGroupBox* group, std::size_t index) : Group(group), Index(index) {}

    QString text(QAccessible::Text kind) const override
    {
        const AccessibleItem* entry = Item();
        // Kinds other than the name, such as a description, get an empty text.
        return entry && kind == QAccessible::Name ? FromWindowsText(entry->Text) : QString();
    }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.readOnly = true;
        state.selectable = true;
        const AccessibleListEntries* entries = EntriesOf(Group.data());
        // An empty Selected equals no index, so without a selection every item reports false.
        state.selected = entries && entries->Selected == Index;
        state.invisible = !Group || !Group->isVisible();
        return state;
    }

private:
    QWidget* Holder() const override { return Group.data(); }
    const AccessibleItem* Item() const override
    {
        // The index is checked on each query because SetAccessibleList swaps in the new entries
        // before it drops the old items, so an item can briefly outlast its entry.
        const AccessibleListEntries* entries = EntriesOf(Group.data());
        return entries && Index < entries->Entries.size() ? &entries->Entries[Index] : nullptr;
    }

    // Becomes null when the group box is destroyed; the queries above then answer with an empty
    // name and an invisible state.
    QPointer<QGroupBox> Group;
    std::size_t Index;
};

// The group box as a list of its entries; the controls inside it are not its accessible children.
class AccessibleGroupList final : public QAccessibleWidget {
public:
    explicit AccessibleGroupList(QGroupBox* group) : QAccessibleWidget(group, QAccessible::List) {}

    QString text(QAccessible::Text kind) const override
    {
        // An accessible name set on the widget wins over the visible title.
        if (kind == QAccessible::Name)
            return widget()->accessibleName().isEmpty() ? Group()->title() : widget()->accessibleName();
        return QAccessibleWidget::text(kind);
    }
    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = true;
        state.focusable = false;
        return state;
    }

    int childCount() const override { return static_cast<int>(Items().size()); }
    QAccessibleInterface* child(int index) const override
    {
        const std::vector<QAccessible::Id>& items = Items();
        return index >= 0 && index < static_cast<int>(items.size())
                   ? QAccessible::accessibleInterface(items[static_cast<std::size_t>(index)])
                   : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        // Compares interface pointers by looking up each id, as the list keeps ids and no pointers
        // of its own.
        const std::vector<QAccessible::Id>& items = Items();
        for (std::size_t i = 0; i < items.size(); ++i)
            if (QAccessible::accessibleInterface(items[i]) == child)
                return static_cast<int>(i);
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        // Where areas overlap, the earlier entry wins.
        for (int i = 0; i < childCount(); ++i)
            if (QAccessibleInterface* item = child(i); item && item->rect().contains(x, y))
                return item;
        return nullptr;
    }

private:
    // The cast holds because the constructor accepts nothing but a QGroupBox.
    QGroupBox* Group() const { return static_cast<QGroupBox*>(widget()); }
    const std::vector<QAccessible::Id>& Items() const
    {
        // Static, so that the reference returned for a group without entries stays valid.
        static const std::vector<QAccessible::Id> none;
        const AccessibleListEntries* entries = EntriesOf(widget());
        return entries ? entries->Items : none;
    }
};

// Qt's own interface for a group box comes before any factory's, so the list's is put in Qt's
// cache by hand, in place of the one Qt made for it; it leaves the cache with the widget.
void InstallListInterface(QGroupBox* group)
{
    QAccessibleInterface* current = QAccessible::queryAccessibleInterface(group);
    // Already installed by an earlier call; replacing it again would invalidate an interface that
    // a screen reader may be using.
    if (dynamic_cast<AccessibleGroupList*>(current))
        return;
    // The old interface leaves the cache first, so that later queries for the group find the list.
    if (current)
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(current));
    QAccessible::registerAccessibleInterface(new AccessibleGroupList(group));
}

void Tell(QAccessibleInterface* item, QAccessible::Event kind)
{
    if (!item)
        return;
    QAccessibleEvent event(item, kind);
    QAccessible::updateAccessibility(&event);
}

} // namespace

void SetAccessibleList(HWND group, std::span<const AccessibleItem> entries, std::optional<std::size_t> selected)
{
    const WindowRecord* record = FindWindowRecord(group);
    auto* box = record && StandardKindOf(group) == StandardKind::GroupBox ? qobject_cast<QGroupBox*>(record->Frame.data())
                                                                         : nullptr;
    // A handle with no record, or one of another kind of control, is ignored without any effect.
    if (!box)
        return;
    AccessibleListEntries* list = EntriesOf(box);
    // Remembered separately from the count: a first call with no entries has 0 before and 0 after,
    // yet the box has just turned into a list and must announce it.
    const bool fresh = list == nullptr;
    if (fresh)
        list = new AccessibleListEntries(box);
    InstallListInterface(box);
    if (selected && *selected >= entries.size())
        selected.reset();

    // The old entries and selection are kept for the comparisons below, while queries already see
    // the new ones.
    std::vector<AccessibleItem> previous = std::exchange(list->Entries, {entries.begin(), entries.end()});
    const std::optional<std::size_t> wasSelected = std::exchange(list->Selected, selected);
    // A new set of items is announced by one reorder event, so the name and selection events below
    // are skipped.
    if (fresh || previous.size() != entries.size()) {
        list->ForgetItems();
        for (std::size_t i = 0; i < entries.size(); ++i)
            list->Items.push_back(QAccessible::registerAccessibleInterface(new AccessibleListItem(box, i)));
        QAccessibleEvent reordered(box, QAccessible::ObjectReorder);
        QAccessible::updateAccessibility(&reordered);
        return;
    }
    // Both counts are equal from here on, so one index serves the old entries, the new ones and
    // the items. A change of Area alone sends no event.
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (entries[i].Text != previous[i].Text)
            Tell(QAccessible::accessibleInterface(list->Items[i]), QAccessible::NameChanged);
    if (wasSelected == selected)
        return;
    // The old index is still in range, as it was checked against the same count. A move from 0 to
    // 2 tells item 0 of its removal, then item 2 of its addition.
    if (wasSelected)
        Tell(QAccessible::accessibleInterface(list->Items[*wasSelected]), QAccessible::SelectionRemove);
    if (selected)
        Tell(QAccessible::accessibleInterface(list->Items[*selected]), QAccessible::SelectionAdd);
}

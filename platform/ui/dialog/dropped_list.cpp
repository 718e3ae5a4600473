#include "platform/ui/dialog/internal/dropped_list.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QMetaObject>
#include <QPointer>

#include <algorithm>
#include <map>

#include "platform/ui/window/internal/accessible_childless.h"

namespace {

// The items made for the list's rows, by row, which Qt's accessibility cache owns; kept by the
// view (a child object, so they go with it) and deleted with it.
class DroppedListItems final : public QObject {
public:
    explicit DroppedListItems(QObject* view) : QObject(view) {}
    ~DroppedListItems() override
    {
        for (const auto& [row, id] : Items)
            QAccessible::deleteAccessibleInterface(id);
    }
    DroppedListItems(const DroppedListItems&) = delete;
    DroppedListItems& operator=(const DroppedListItems&) = delete;

    std::map<int, QAccessible::Id> Items;
};

DroppedListItems* ItemsOf(const QObject* view)
{
    for (QObject* child : view->children())
        if (auto* items = dynamic_cast<DroppedListItems*>(child))
            return items;
    return nullptr;
}

class DroppedListEntry final : public AccessibleChildless {
public:
    DroppedListEntry(DroppedListView* view, int row) : View(view), Row(row) {}

    bool isValid() const override { return View && Row < View->model()->rowCount(View->rootIndex()); }
    QAccessibleInterface* parent() const override { return View ? QAccessible::queryAccessibleInterface(View.data()) : nullptr; }

    QString text(QAccessible::Text kind) const override
    {
        return View && kind == QAccessible::Name ? Index().data(Qt::DisplayRole).toString() : QString();
    }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.readOnly = true;
        state.selectable = true;
        state.focusable = true;
        if (!View)
            return state;
        const bool current = View->currentIndex().row() == Row;
        state.selected = current;
        state.focused = current && View->isVisible();
        state.invisible = !View->isVisible();
        state.offscreen = Row < View->FirstShownRow() || Row >= View->FirstShownRow() + View->ShownRowCount();
        return state;
    }
    QRect rect() const override
    {
        if (!View)
            return {};
        const QRect area = View->visualRect(Index());
        return QRect(View->viewport()->mapToGlobal(area.topLeft()), area.size());
    }

private:
    QModelIndex Index() const { return View->model()->index(Row, View->modelColumn(), View->rootIndex()); }

    QPointer<DroppedListView> View;
    int Row;
};

// The list with the rows in view as its children, the number of all of them as its description.
class AccessibleDroppedList final : public QAccessibleWidget {
public:
    explicit AccessibleDroppedList(DroppedListView* view) : QAccessibleWidget(view, QAccessible::List) {}

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Description)
            return QStringLiteral("%1 entries").arg(View()->model()->rowCount(View()->rootIndex()));
        if (kind == QAccessible::Name)
            if (QAccessibleInterface* list = QAccessible::queryAccessibleInterface(Combo()))
                return list->text(QAccessible::Name);
        return QAccessibleWidget::text(kind);
    }

    int childCount() const override { return View()->ShownRowCount(); }
    QAccessibleInterface* child(int index) const override
    {
        if (index < 0 || index >= childCount())
            return nullptr;
        return ItemFor(View()->FirstShownRow() + index);
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        for (int index = 0; index < childCount(); ++index)
            if (ItemFor(View()->FirstShownRow() + index) == child)
                return index;
        return -1;
    }
    QAccessibleInterface* focusChild() const override
    {
        const int current = View()->currentIndex().row();
        return current >= 0 ? ItemFor(current) : nullptr;
    }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        const QModelIndex index = View()->indexAt(View()->viewport()->mapFromGlobal(QPoint(x, y)));
        return index.isValid() ? ItemFor(index.row()) : nullptr;
    }

    // The item of a row, made once and kept while the view lives.
    QAccessibleInterface* ItemFor(int row) const
    {
        DroppedListItems* items = ItemsOf(View());
        if (!items)
            return nullptr;
        const auto found = items->Items.find(row);
        if (found != items->Items.end())
            return QAccessible::accessibleInterface(found->second);
        auto* item = new DroppedListEntry(View(), row);
        items->Items[row] = QAccessible::registerAccessibleInterface(item);
        return item;
    }

private:
    DroppedListView* View() const { return static_cast<DroppedListView*>(widget()); }
    QWidget* Combo() const
    {
        for (QWidget* up = View()->parentWidget(); up; up = up->parentWidget())
            if (qobject_cast<QComboBox*>(up))
                return up;
        return nullptr;
    }
};

} // namespace

DroppedListView::DroppedListView()
{
    new DroppedListItems(this);
    QAccessible::registerAccessibleInterface(new AccessibleDroppedList(this));
}

DroppedListView::~DroppedListView() = default;

int DroppedListView::FirstShownRow() const
{
    const QModelIndex first = indexAt(QPoint(1, 1));
    return first.isValid() ? first.row() : 0;
}

int DroppedListView::ShownRowCount() const
{
    const int rows = model() ? model()->rowCount(rootIndex()) : 0;
    if (rows == 0)
        return 0;
    const QModelIndex last = indexAt(QPoint(1, viewport()->height() - 1));
    const int lastRow = last.isValid() ? last.row() : rows - 1;
    return std::max(0, lastRow - FirstShownRow() + 1);
}

void DroppedListView::TellCurrent()
{
    const QModelIndex current = currentIndex();
    if (!QAccessible::isActive() || !current.isValid() || !isVisible())
        return;
    QAccessibleEvent focus(this, QAccessible::Focus);
    focus.setChild(current.row() - FirstShownRow());
    QAccessible::updateAccessibility(&focus);
}

// The list opens on the box's entry, made current before the list is shown: it is told once
// the list has the focus and is shown, after the list itself (the focus comes first).
void DroppedListView::focusInEvent(QFocusEvent* event)
{
    QListView::focusInEvent(event);
    QMetaObject::invokeMethod(this, &DroppedListView::TellCurrent, Qt::QueuedConnection);
}

// Qt's list tells a new current row as the focus on the child of that number among all rows;
// here the children are the rows in view, so the focus is told on the current row's place among
// them, once the row has been scrolled into view. A closed list tells nothing: its box's text does.
void DroppedListView::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    QAbstractItemView::currentChanged(current, previous);
    TellCurrent();
}

// The selection follows the current row, whose focus is told: Qt's own selection events would
// name the rows by their number among all rows.
void DroppedListView::selectionChanged(const QItemSelection& selected, const QItemSelection& deselected)
{
    QAbstractItemView::selectionChanged(selected, deselected);
}

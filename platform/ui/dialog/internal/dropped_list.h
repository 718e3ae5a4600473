#pragma once
// The open list of a drop-down list, as screen readers get it: a list of the rows in view only,
// the current one focused, with the number of all its entries as its description ("4468
// entries"). Orca counts a list's items and finds an item's place by walking every child one
// call at a time, which for thousands of places took seconds at each step; the rows in view are
// a dozen. The current row is told as the focus on its item when the list opens and at each
// change. Internal to platform/ui.
//
//   combo->setView(new DroppedListView);   // reads as "List", children: the rows shown

#include <QListView>

class DroppedListView final : public QListView {
public:
    DroppedListView();
    ~DroppedListView() override;
    DroppedListView(const DroppedListView&) = delete;
    DroppedListView& operator=(const DroppedListView&) = delete;

    // The rows shown now: the first one's index and how many (none while there is no row).
    int FirstShownRow() const;
    int ShownRowCount() const;

private:
    // Tells assistive technology that the current row's item has the focus.
    void TellCurrent();

protected:
    void focusInEvent(QFocusEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) override;
};

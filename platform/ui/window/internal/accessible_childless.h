#pragma once
// An accessible object that has no children and no QObject of its own (a text a window draws,
// a row of a list, a notification): what such an object answers about children, focus, its
// object and its window, said once for all of them. Its parent, texts, role, state and area
// are its own. Internal to platform/ui.

#include <QAccessible>
#include <QAccessibleInterface>

class AccessibleChildless : public QAccessibleInterface {
public:
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return parent() ? parent()->window() : nullptr; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    void setText(QAccessible::Text, const QString&) override {}
};

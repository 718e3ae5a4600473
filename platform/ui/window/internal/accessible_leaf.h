#pragma once
// An accessible item drawn inside a widget, with no object and no children of its own: one of
// the texts a window draws, an entry of a list read from a group box. A subclass says which
// widget holds it and which item it is now (null once the item or its widget is gone); where it
// stands on the screen, whose child it is, and that it has nothing below it are the same for
// every such item.
//
//   class Entry final : public AccessibleLeaf {
//       QWidget* Holder() const override { return Group; }
//       const AccessibleItem* Item() const override { return &Entries[Index]; }
//       ...text(), role(), state()
//   };

#include <QAccessible>
#include <QAccessibleInterface>
#include <QWidget>

#include "platform/ui/window/accessibility.h"
#include "platform/ui/window/internal/accessible_childless.h"

class AccessibleLeaf : public AccessibleChildless {
public:
    bool isValid() const override { return Item() != nullptr && Holder() != nullptr; }
    QAccessibleInterface* parent() const override
    {
        QWidget* holder = Holder();
        return holder ? QAccessible::queryAccessibleInterface(holder) : nullptr;
    }

    // The item's area, from its holder's client coordinates to the screen's.
    QRect rect() const override
    {
        const AccessibleItem* item = Item();
        QWidget* holder = Holder();
        if (!item || !holder)
            return {};
        const QPoint origin = holder->mapToGlobal(QPoint(item->Area.left, item->Area.top));
        return QRect(origin, QSize(Width(item->Area), Height(item->Area)));
    }

protected:
    // The widget the item is drawn in, or null once it is gone.
    virtual QWidget* Holder() const = 0;
    // The item as it is now, or null once it is gone.
    virtual const AccessibleItem* Item() const = 0;
};

/*
 * Presents a window's surface widget to assistive technology as a button with a name and a press
 * callback. SetAccessibleButton finds the surface through the window's record, drops the interface
 * Qt has cached for it, registers its own and then announces the name. From then on Qt puts its
 * questions to that interface, which reads enabling and focus from the window layer at the moment
 * it is asked.
 */
#include "platform/ui/accessible_button.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

#include "platform/ui/window_creation.h"
#include "platform/ui/window_operations.h"
#include "platform/ui/window_registry.h"

namespace {

class AccessibleButton final : public QAccessibleWidget {
public:
    AccessibleButton(QWidget* widget, HWND window, std::string name, std::function<void()> press)
        : QAccessibleWidget(widget, QAccessible::Button), Window(window), Name(QString::fromStdString(name)),
          Press(std::move(press))
    {
    }

    QString text(QAccessible::Text kind) const override
    {
        return kind == QAccessible::Name ? Name : QAccessibleWidget::text(kind);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        // The layer gives the focus itself, so Qt's focus policy says nothing about it.
        state.focusable = IsWindowEnabled(Window);
        state.focused = GetFocus() == Window;
        return state;
    }

    QStringList actionNames() const override { return {pressAction(), setFocusAction()}; }

    void doAction(const QString& action) override
    {
        // The handle is tested first because an action can be requested after the window has gone.
        // With an empty callback a press does nothing.
        if (action == pressAction() && Press && IsWindow(Window))
            Press();
        else if (action == setFocusAction() && IsWindow(Window))
            SetFocus(Window);
    }

    QStringList keyBindingsForAction(const QString& action) const override
    {
        return action == pressAction() ? QStringList{QStringLiteral("Space")} : QStringList{};
    }

private:
    HWND Window;
    QString Name;
    std::function<void()> Press;
};

}

void SetAccessibleButton(HWND window, std::string name, std::function<void()> press)
{
    // A handle with no record, or one whose surface is gone, changes nothing.
    const WindowRecord* record = FindWindowRecord(window);
    QWidget* surface = record ? record->Surface.data() : nullptr;
    if (!surface)
        return;
    // Qt made (or would make) a plain widget interface for the surface; ours takes its place
    // in Qt's cache, and goes with the surface.
    if (QAccessibleInterface* current = QAccessible::queryAccessibleInterface(surface))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(current));
    // Qt's cache owns the new interface. It is registered before the event goes out, so a listener
    // that asks for the name at once gets this one.
    QAccessible::registerAccessibleInterface(new AccessibleButton(surface, window, std::move(name), std::move(press)));
    QAccessibleEvent changed(surface, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&changed);
}

#include "platform/ui/window/accessible_button.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QAccessibleWidget>
#include <QPointer>

#include <algorithm>
#include <optional>
#include <QWidget>

#include "platform/ui/window/accessibility.h"
#include "platform/ui/window/internal/accessible_read_only_text.h"
#include "platform/ui/window/window_creation.h"
#include "platform/ui/gdi/internal/windows_text_strings.h"
#include "platform/ui/window/window_operations.h"
#include "platform/ui/window/internal/window_registry.h"

namespace {

// What a screen reader is told of one button, kept by the button's surface (a child object, so
// it goes with the window). The interface itself is made only when assistive technology asks.
class AccessibleButtonRole final : public QObject {
public:
    AccessibleButtonRole(QWidget* surface, HWND window, std::string name, std::function<void()> press)
        : QObject(surface), Window(window), Name(QString::fromStdString(name)), Press(std::move(press))
    {
    }

    HWND Window;
    QString Name;
    // A stepping button's value and the text that shows it; none for a plain button.
    std::optional<double> Value;
    QString ValueText;
    std::function<std::string()> Describe;
    std::function<void()> Press;
};

// A plain button, or one that steps a value: then a spin button with a value and a shown text,
// which is what Orca speaks of a spin button at each value change.
class AccessibleButton final : public QAccessibleWidget,
                               public QAccessibleValueInterface,
                               public AccessibleReadOnlyText {
public:
    AccessibleButton(QWidget* widget, const AccessibleButtonRole& role)
        : QAccessibleWidget(widget, QAccessible::Button), Role(&role)
    {
    }

    QAccessible::Role role() const override
    {
        return Role && Role->Value ? QAccessible::SpinBox : QAccessible::Button;
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (Role && Role->Value && type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        if (Role && Role->Value && type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QVariant currentValue() const override { return Role && Role->Value ? *Role->Value : 0.0; }
    void setCurrentValue(const QVariant&) override {} // the arrow steps only when pressed
    QVariant maximumValue() const override { return std::max(currentValue().toDouble(), 0.0); }
    QVariant minimumValue() const override { return std::min(currentValue().toDouble(), 0.0); }
    QVariant minimumStepSize() const override { return 1.0; }
    QString ShownText() const override { return Role ? Role->ValueText : QString(); }

    // The read-only text's text(start, end) stays in view beside this one of the widget's.
    using AccessibleReadOnlyText::text;
    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name && Role)
            return Role->Name;
        if (kind == QAccessible::Description && Role && Role->Describe)
            return FromWindowsText(Role->Describe());
        return QAccessibleWidget::text(kind);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        // The layer gives the focus itself, so Qt's focus policy says nothing about it.
        if (Role) {
            state.focusable = IsWindowEnabled(Role->Window);
            state.focused = GetFocus() == Role->Window;
        }
        return state;
    }

    QStringList actionNames() const override { return {pressAction(), setFocusAction()}; }

    void doAction(const QString& action) override
    {
        // The stored handle may be stale by the time an action arrives, so it is checked before
        // either action runs.
        if (!Role || !IsWindow(Role->Window))
            return;
        if (action == pressAction() && Role->Press)
            Role->Press();
        else if (action == setFocusAction())
            SetFocus(Role->Window);
    }

    QStringList keyBindingsForAction(const QString& action) const override
    {
        // This only names the key to the reader; the key press itself is not handled here.
        return action == pressAction() ? QStringList{QStringLiteral("Space")} : QStringList{};
    }

private:
    // Turns null when the role is deleted, with its surface or by another SetAccessibleButton,
    // while Qt may still hold this interface. Each use therefore tests it first.
    QPointer<const AccessibleButtonRole> Role;
};

// The class has no meta-object of its own (findChild would take any QObject for it).
AccessibleButtonRole* RoleOf(QObject* object)
{
    // Null is accepted, so callers can pass the surface of a window that is gone.
    if (!object)
        return nullptr;
    for (QObject* child : object->children())
        if (auto* role = dynamic_cast<AccessibleButtonRole*>(child))
            return role;
    return nullptr;
}

QAccessibleInterface* MakeAccessibleButton(const QString&, QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    // A surface without a role gives null, which leaves it to Qt's other factories.
    const AccessibleButtonRole* role = RoleOf(widget);
    return role ? new AccessibleButton(widget, *role) : nullptr;
}

}

void SetAccessibleButton(HWND window, std::string name, std::function<void()> press)
{
    const WindowRecord* record = FindWindowRecord(window);
    QWidget* surface = record ? record->Surface.data() : nullptr;
    if (!surface)
        return;
    static const bool installed = [] {
        QAccessible::installFactory(MakeAccessibleButton);
        return true;
    }();
    (void)installed;
    // A surface carries one role at a time, as RoleOf returns the first it finds. A description or
    // describer set earlier goes with the old role and has to be set again.
    delete RoleOf(surface);
    // The surface owns the role as its parent. The role must exist before the query below, because
    // the factory makes a button only where it finds one.
    new AccessibleButtonRole(surface, window, std::move(name), std::move(press));
    // An interface Qt made before (a plain widget's) gives way to the button's at the next ask.
    if (QAccessible::isActive()) {
        if (QAccessibleInterface* current = QAccessible::queryAccessibleInterface(surface);
            current && !dynamic_cast<AccessibleButton*>(current)) {
            // Qt caches one interface for each object, so the old one has to leave the cache
            // before the factory is asked again.
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(current));
            QAccessibleEvent changed(surface, QAccessible::NameChanged);
            QAccessible::updateAccessibility(&changed);
        }
    }
}

void SetAccessibleButtonValue(HWND window, const std::string& text, double value)
{
    const WindowRecord* record = FindWindowRecord(window);
    QWidget* surface = record ? record->Surface.data() : nullptr;
    AccessibleButtonRole* role = RoleOf(surface);
    if (!role)
        return;
    // The first value is given before the button is shown: a step is a change of one.
    const bool stepped = role->Value && *role->Value != value;
    role->Value = value;
    role->ValueText = FromWindowsText(text);
    if (stepped && AssistiveTechnologyListens()) {
        QAccessibleValueChangeEvent changed(surface, value);
        QAccessible::updateAccessibility(&changed);
    }
}

void SetAccessibleButtonDescriber(HWND window, std::function<std::string()> describe)
{
    const WindowRecord* record = FindWindowRecord(window);
    // No change event is sent, since the text is made only when asked for. Without a role the
    // describer is dropped.
    if (AccessibleButtonRole* role = RoleOf(record ? record->Surface.data() : nullptr))
        role->Describe = std::move(describe);
}

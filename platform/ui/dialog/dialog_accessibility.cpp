#include "platform/ui/dialog/internal/dialog_accessibility.h"
#include "platform/ui/dialog/dialog_heading.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QStringList>
#include <QWidget>

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "platform/ui/window/accessibility.h"
#include "platform/ui/window/internal/accessible_read_only_text.h"
#include "platform/ui/dialog/internal/standard_control.h"
#include "platform/ui/gdi/internal/windows_text_strings.h"
#include "platform/ui/window/internal/window_registry.h"

namespace {

// On a dialog's frame: the dialog's handle, whether it reads as a notice, and its heading.
constexpr const char* DialogHandleProperty = "MeridexDialogHandle";
constexpr const char* NoticeProperty = "MeridexNotice";
constexpr const char* HeadingProperty = "MeridexHeading";

QWidget* WidgetOf(HWND window)
{
    const WindowRecord* record = FindWindowRecord(window);
    return record ? record->Frame.data() : nullptr;
}

// A control's text as a reader says it: "&Black" is "Black", "&&" one ampersand.
QString WithoutMnemonic(const QString& text)
{
    QString plain;
    plain.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'&' && i + 1 < text.size())
            ++i;
        else if (text[i] == u'&')
            continue;
        plain += text[i];
    }
    return plain;
}

bool Inside(const RECT& inner, const RECT& outer)
{
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

RECT PlacementOf(HWND window)
{
    const WindowRecord* record = FindWindowRecord(window);
    return record ? record->Placement : RECT{};
}

bool IsKind(HWND window, StandardKind kind) { return StandardKindOf(window) == kind; }

// The group box whose rectangle holds the control: the nearest before it in template order.
HWND GroupAround(const std::vector<HWND>& children, std::size_t index)
{
    const RECT placed = PlacementOf(children[index]);
    for (std::size_t i = index; i-- > 0;)
        if (IsKind(children[i], StandardKind::GroupBox) && Inside(placed, PlacementOf(children[i])))
            return children[i];
    return NoWindow;
}

// The static text that labels the control: the one right before it in template order, with
// nothing between them that takes the focus or opens a group, in the same group box.
HWND StaticBefore(const std::vector<HWND>& children, std::size_t index, HWND group)
{
    for (std::size_t i = index; i-- > 0;) {
        const std::optional<StandardKind> kind = StandardKindOf(children[i]);
        if (kind == StandardKind::Icon)
            continue;
        if (kind != StandardKind::Static)
            return NoWindow; // a control that takes the focus, a group box, or one of the program's own
        auto* label = qobject_cast<QLabel*>(WidgetOf(children[i]));
        if (!label || label->text().isEmpty() || GroupAround(children, i) != group)
            return NoWindow;
        return children[i];
    }
    return NoWindow;
}

// A control that has no text of its own to be named by.
bool NeedsLabel(HWND window)
{
    const std::optional<StandardKind> kind = StandardKindOf(window);
    return !kind || kind == StandardKind::Edit || kind == StandardKind::ComboBox;
}

// Moves a control into the group box that surrounds it, at the same place on the screen.
void PutInto(QWidget* control, QWidget* holder)
{
    QWidget* from = control->parentWidget();
    if (!from || from == holder)
        return;
    const QPoint at = holder->mapFrom(from, control->pos());
    const bool shown = !control->isHidden();
    control->setParent(holder);
    control->move(at);
    control->setVisible(shown);
}

class AccessibleDialogFrame final : public QAccessibleWidget {
public:
    AccessibleDialogFrame(QWidget* frame, bool notice)
        : QAccessibleWidget(frame, notice ? QAccessible::AlertMessage : QAccessible::Dialog), Notice(notice)
    {
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name)
            return widget()->windowTitle();
        // A notice's texts are its children, which a reader speaks as the alert's text when it
        // opens; a description too would have Orca say them twice.
        if (kind == QAccessible::Description && Notice)
            return {};
        if (kind == QAccessible::Description)
            return widget()->property(HeadingProperty).toString();
        return QAccessibleWidget::text(kind);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.modal = true; // every dialog of the layer runs modally
        return state;
    }

private:
    bool Notice;
};

class AccessibleRadioButton final : public QAccessibleWidget {
public:
    explicit AccessibleRadioButton(QAbstractButton* button) : QAccessibleWidget(button, QAccessible::RadioButton) {}

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name) {
            const QString name = widget()->accessibleName();
            return name.isEmpty() ? WithoutMnemonic(Button()->text()) : name;
        }
        return QAccessibleWidget::text(kind);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.checkable = true;
        state.checked = Button()->isChecked();
        return state;
    }

    QStringList actionNames() const override
    {
        QStringList names{pressAction()};
        names += QAccessibleWidget::actionNames();
        return names;
    }

    void doAction(const QString& action) override
    {
        if (action == pressAction()) {
            if (Button()->isEnabled())
                Button()->click();
            return;
        }
        QAccessibleWidget::doAction(action);
    }

private:
    QAbstractButton* Button() const { return static_cast<QAbstractButton*>(widget()); }
};

// A drop-down list named by its label, with its entry as its text (where Orca finds a combo
// box's value when it has no list below it) and as its value, and the dropped list as its one
// child while it is dropped. A closed list has no children: a reader would otherwise walk its
// entries (thousands of places) to find the current one, and a closed list's rows are not shown.
class AccessibleDropDownList final : public QAccessibleWidget, public AccessibleReadOnlyText {
public:
    explicit AccessibleDropDownList(QComboBox* combo) : QAccessibleWidget(combo, QAccessible::ComboBox) {}

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    QString ShownText() const override { return Combo()->currentText(); }

    int childCount() const override { return Dropped() ? 1 : 0; }
    QAccessibleInterface* child(int index) const override
    {
        return index == 0 && Dropped() ? QAccessible::queryAccessibleInterface(Combo()->view()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return child && Dropped() && child->object() == Combo()->view() ? 0 : -1;
    }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    // The read-only text's text(start, end) stays in view beside this one of the widget's.
    using AccessibleReadOnlyText::text;
    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Value)
            return Combo()->currentText();
        return QAccessibleWidget::text(kind);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.expandable = true;
        state.hasPopup = true;
        state.expanded = Dropped();
        state.collapsed = !state.expanded;
        state.readOnly = true;
        return state;
    }

    QStringList actionNames() const override
    {
        QStringList names{showMenuAction(), pressAction()};
        names += QAccessibleWidget::actionNames();
        return names;
    }

    void doAction(const QString& action) override
    {
        if (action == showMenuAction() || action == pressAction()) {
            if (Dropped())
                Combo()->hidePopup();
            else if (Combo()->isEnabled())
                Combo()->showPopup();
            return;
        }
        QAccessibleWidget::doAction(action);
    }

private:
    QComboBox* Combo() const { return static_cast<QComboBox*>(widget()); }
    bool Dropped() const { return Combo()->view() && Combo()->view()->isVisible(); }
};

// Tells assistive technology each new entry of a drop-down list as changes of its text: the new
// entry inserted before the old one, then the old one removed after it. In this order the
// insertion is the whole text, selected as the list shows it, which Orca speaks; the removal,
// of text no longer selected, it leaves unsaid (removed first, it would say "Selection
// deleted"). Kept by the list (a child object, so it goes with it).
class DropDownEntryTeller final : public QObject {
public:
    explicit DropDownEntryTeller(QComboBox* list) : QObject(list), List(list), Told(list->currentText())
    {
        connect(list, &QComboBox::currentTextChanged, this, &DropDownEntryTeller::Tell);
    }

private:
    void Tell(const QString& entry)
    {
        if (entry == Told)
            return;
        const QString before = std::exchange(Told, entry);
        if (!AssistiveTechnologyListens())
            return;
        if (!entry.isEmpty()) {
            QAccessibleTextInsertEvent inserted(List, 0, entry);
            QAccessible::updateAccessibility(&inserted);
        }
        if (!before.isEmpty()) {
            QAccessibleTextRemoveEvent removed(List, static_cast<int>(entry.size()), before);
            QAccessible::updateAccessibility(&removed);
        }
    }

    QComboBox* List;
    QString Told;
};

bool HasEntryTeller(QComboBox* list)
{
    for (QObject* child : list->children())
        if (dynamic_cast<DropDownEntryTeller*>(child))
            return true;
    return false;
}

// Qt's own interface for a widget comes before any factory's, so the layer's is put in Qt's
// cache by hand, in place of the one Qt made for it; it leaves the cache with the widget.
template <class Own, class Widget, class... Arguments>
void InstallInterface(Widget* widget, Arguments... arguments)
{
    QAccessibleInterface* current = QAccessible::queryAccessibleInterface(widget);
    if (dynamic_cast<Own*>(current))
        return;
    if (current)
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(current));
    QAccessible::registerAccessibleInterface(new Own(widget, arguments...));
}

} // namespace

void ArrangeDialogForReaders(HWND dialog)
{
    const WindowRecord* record = FindWindowRecord(dialog);
    if (!record)
        return;
    const std::vector<HWND> children = record->Children;
    for (std::size_t i = 0; i < children.size(); ++i) {
        QWidget* control = WidgetOf(children[i]);
        if (!control)
            continue;
        const HWND group = GroupAround(children, i);
        if (auto* box = qobject_cast<QGroupBox*>(WidgetOf(group)))
            PutInto(control, box);
        // Qt names a control by the label whose buddy it is, else by the group box it is in,
        // and reports either as its label relation; both follow their texts as they change.
        if (NeedsLabel(children[i]))
            if (const HWND before = StaticBefore(children, i, group); before != NoWindow)
                if (auto* label = static_cast<QLabel*>(WidgetOf(before)); !label->buddy())
                    label->setBuddy(control); // a text without '&' takes no key for it
        if (auto* radio = qobject_cast<QRadioButton*>(control); radio && IsKind(children[i], StandardKind::RadioButton))
            InstallInterface<AccessibleRadioButton>(radio);
        else if (auto* list = qobject_cast<QComboBox*>(control); list && IsKind(children[i], StandardKind::ComboBox)) {
            InstallInterface<AccessibleDropDownList>(list);
            if (!HasEntryTeller(list))
                new DropDownEntryTeller(list);
        }
    }
}

bool IsNoticeTemplate(const DialogTemplate& dialogTemplate)
{
    bool text = false;
    for (const DialogItemTemplate& item : dialogTemplate.Items) {
        const bool isStatic = item.ClassName == StaticClass;
        const bool isButton = item.ClassName == ButtonClass;
        const uint32_t buttonKind = item.Style & ButtonKindMask;
        if (isStatic && (item.Style & StaticKindMask) != SS_ICON)
            text = true;
        else if (!isStatic && !(isButton && (buttonKind == BS_PUSHBUTTON || buttonKind == BS_DEFPUSHBUTTON)))
            return false;
    }
    return text;
}

void ExposeDialogToReaders(HWND dialog, const DialogTemplate& dialogTemplate)
{
    const WindowRecord* record = FindWindowRecord(dialog);
    QWidget* frame = record ? record->Frame.data() : nullptr;
    if (!frame)
        return;
    frame->setProperty(DialogHandleProperty, static_cast<unsigned>(dialog));
    frame->setProperty(NoticeProperty, IsNoticeTemplate(dialogTemplate));
    InstallInterface<AccessibleDialogFrame>(frame, IsNoticeTemplate(dialogTemplate));
}

void SetDialogHeading(HWND dialog, const std::string& heading)
{
    if (QWidget* frame = WidgetOf(dialog))
        frame->setProperty(HeadingProperty, FromWindowsText(heading));
}

void AnnounceDialogShown(HWND dialog)
{
    const WindowRecord* record = FindWindowRecord(dialog);
    QWidget* frame = record ? record->Frame.data() : nullptr;
    if (!frame || !AssistiveTechnologyListens() || !frame->property(NoticeProperty).toBool())
        return;
    QAccessibleEvent shown(frame, QAccessible::Alert);
    QAccessible::updateAccessibility(&shown);
}

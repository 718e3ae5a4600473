#include "platform/ui/dialog/internal/standard_control.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QCheckBox>
#include <QProxyStyle>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOptionFrame>
#include <QValidator>

#include <algorithm>

#include "platform/ui/dialog/dialog_keyboard.h"
#include "platform/ui/gdi/internal/gdi_registry.h"
#include "platform/ui/gdi/icons.h"
#include "platform/ui/dialog/internal/dropped_list.h"
#include "platform/ui/dialog/internal/line_label.h"
#include "platform/ui/dialog/internal/list_search.h"
#include "platform/ui/dialog/message_boxes.h"
#include "platform/ui/window/messaging.h"
#include "platform/ui/window/painting.h"
#include "platform/ui/dialog/standard_control_messages.h"
#include "platform/ui/window/window_creation.h"
#include "platform/ui/window/internal/window_internal.h"
#include "platform/ui/window/window_operations.h"
#include "platform/ui/window/internal/window_registry.h"
#include "platform/ui/gdi/internal/windows_text_strings.h"

namespace {

constexpr const char* HandleProperty = "MeridexHandle";
constexpr int QtLineEditHorizontalMargin = 2; // QLineEdit keeps 2 pixels each side of its text
const QColor DisabledTextColor(128, 128, 128);


bool SameClass(std::string_view a, std::string_view b)
{
    return std::ranges::equal(a, b, [](char x, char y) { return std::toupper(static_cast<unsigned char>(x)) == std::toupper(static_cast<unsigned char>(y)); });
}

std::optional<StandardKind> KindOfItem(const DialogItemTemplate& item)
{
    if (SameClass(item.ClassName, ButtonClass)) {
        switch (item.Style & ButtonKindMask) {
        case BS_PUSHBUTTON:
        case BS_DEFPUSHBUTTON: return StandardKind::PushButton;
        case BS_AUTOCHECKBOX: return StandardKind::CheckBox;
        case BS_AUTORADIOBUTTON: return StandardKind::RadioButton;
        case BS_GROUPBOX: return StandardKind::GroupBox;
        default: return std::nullopt;
        }
    }
    if (SameClass(item.ClassName, StaticClass)) {
        switch (item.Style & StaticKindMask) {
        case SS_LEFT:
        case SS_CENTER:
        case SS_RIGHT: return StandardKind::Static;
        case SS_ICON: return StandardKind::Icon;
        default: return std::nullopt;
        }
    }
    if (SameClass(item.ClassName, EditClass))
        return StandardKind::Edit;
    if (SameClass(item.ClassName, ComboBoxClass) && (item.Style & ComboBoxKindMask) == CBS_DROPDOWNLIST)
        return StandardKind::ComboBox;
    return std::nullopt;
}

// A push button with the focus draws a dotted focus rectangle inside its face, as the dialog
// manager's buttons do: Qt's styles draw the focus with the same outline as the default look,
// which the default button has also while the focus is elsewhere.
class DialogPushButton : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QPushButton::paintEvent(event);
        if (!hasFocus())
            return;
        QPainter painter(this);
        painter.setPen(QPen(palette().color(QPalette::ButtonText), 1, Qt::DotLine));
        painter.drawRect(rect().adjusted(FocusInset, FocusInset, -FocusInset - 1, -FocusInset - 1));
    }

private:
    static constexpr int FocusInset = 4;
};

// Check boxes and radio buttons take a click anywhere in their rectangle, not only on the
// box and the text.
class AutoCheckBox : public QCheckBox {
public:
    using QCheckBox::QCheckBox;

protected:
    bool hitButton(const QPoint& position) const override { return rect().contains(position); }
};

// An auto radio button: a click checks it and never clears it; its group's others are cleared
// by the layer, since a dialog may hold several groups side by side.
class AutoRadioButton : public QRadioButton {
public:
    using QRadioButton::QRadioButton;

protected:
    bool hitButton(const QPoint& position) const override { return rect().contains(position); }
    void nextCheckState() override { setChecked(true); }
};

// A group box drawn as a dialog's: a one-pixel frame in the text colour from the middle of
// the title's line down, the title near its left end on the background colour. Qt's styles
// draw the frame from a half-transparent picture instead, which shades everything inside it
// a little darker than the dialog's face.
class FramedGroupBox : public QGroupBox {
public:
    using QGroupBox::QGroupBox;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        const QFontMetrics metrics = fontMetrics();
        const int middle = metrics.height() / 2;
        painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
        painter.drawRect(0, middle, width() - 1, height() - 1 - middle);
        const QString text = title();
        if (text.isEmpty())
            return;
        const int indent = metrics.averageCharWidth();
        // A title with characters of a fallback face (Chinese, Japanese) lays its line out
        // taller than the primary face's: the title's box takes the line's own height, so that
        // no glyph loses its top or bottom. A title of the primary face alone keeps its height.
        const int lineHeight = metrics.boundingRect(QRect(), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text).height();
        const QRect titleRect(indent, 0, metrics.horizontalAdvance(text) + 2, std::max(metrics.height(), lineHeight));
        painter.fillRect(titleRect, palette().brush(backgroundRole()));
        painter.drawText(titleRect.adjusted(1, 0, 0, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
    }
};

// An edit field of a Windows ANSI text. A typed character is refused, with a beep, before the
// field takes it (so nothing changes and no reader hears a change): one that code page 1252
// cannot hold, one that would make the text too long for its buffer (the length limit, in the
// bytes it is stored in), and, without automatic scrolling, one that would run the text past
// the visible width. A text given with characters outside the code page (a name written in
// UTF-8) keeps them until they are edited away. Any other change (a paste, an input method)
// meets the same rules through the validator; a change that makes nothing worse is always
// taken, so a text given too long can be shortened.
class FixedWidthLineEdit : public QLineEdit {
public:
    explicit FixedWidthLineEdit(QWidget* parent) : QLineEdit(parent)
    {
        // The validator sees the changed text only, so the text before it is kept here.
        connect(this, &QLineEdit::textChanged, this, [this](const QString& now) { Previous = now; });
    }

    bool Scrolls = true;
    std::size_t ByteLimit = 32767;

    void SetWindowsText(const std::string& text)
    {
        Previous = FromWindowsText(text);
        setText(Previous);
    }

    int VisibleTextWidth() const
    {
        QStyleOptionFrame option;
        initStyleOption(&option);
        const QRect contents = style()->subElementRect(QStyle::SE_LineEditContents, &option, this);
        const QMargins margins = textMargins();
        // One pixel stays for the text cursor after the last character.
        return contents.width() - margins.left() - margins.right() - 2 * QtLineEditHorizontalMargin - 1;
    }

    bool Accepts(const QString& input) const
    {
        const QString& current = Previous;
        // Characters outside the code page only as many times as the text had them already.
        for (QChar character : input)
            if (!FitsCodePage1252(QString(character)) && input.count(character) > current.count(character))
                return false;
        const std::size_t bytes = ToWindowsText(input).size();
        if (bytes > ByteLimit && bytes > ToWindowsText(current).size())
            return false;
        if (Scrolls)
            return true;
        const int width = fontMetrics().horizontalAdvance(input);
        return width <= VisibleTextWidth() || width <= fontMetrics().horizontalAdvance(current);
    }

    // Whether typing `typed` is taken: it replaces the selection, or goes in at the caret.
    bool TakesTyped(const QString& typed) const
    {
        for (QChar character : typed)
            if (!FitsCodePage1252(QString(character)))
                return false;
        QString after = text();
        if (hasSelectedText())
            after.replace(selectionStart(), selectedText().size(), typed);
        else
            after.insert(cursorPosition(), typed);
        return Accepts(after);
    }

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        const QString typed = event->text();
        const bool printable = !typed.isEmpty() &&
                               std::ranges::all_of(typed, [](QChar character) { return character.isPrint(); }) &&
                               !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
        if (printable && !isReadOnly() && !TakesTyped(typed)) {
            MessageBeep(0);
            event->accept();
            return;
        }
        QLineEdit::keyPressEvent(event);
    }

private:
    QString Previous;
};

class NameFieldValidator : public QValidator {
public:
    explicit NameFieldValidator(FixedWidthLineEdit* edit) : QValidator(edit), Edit(edit) {}
    State validate(QString& input, int&) const override { return Edit->Accepts(input) ? Acceptable : Invalid; }

private:
    FixedWidthLineEdit* Edit;
};

// A drop-down list drops a list box under its closed box, as tall as the template's height
// (which counts the closed box) allows in whole rows, with a scroll bar for the rest. Qt's own
// styles drop a menu-like popup instead, as tall as the screen, whatever the visible-row count;
// the style hint below turns that popup off.
class ListBoxPopupStyle final : public QProxyStyle {
public:
    ListBoxPopupStyle() : QProxyStyle(QStyleFactory::create(QApplication::style()->name())) {}

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override
    {
        if (hint == SH_ComboBox_Popup)
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

QStyle* DropDownListStyle()
{
    static ListBoxPopupStyle* style = new ListBoxPopupStyle;
    return style;
}

// F1 in the open list: the list closes and the dialog's help opens, as F1 does anywhere in the
// dialog (the open list has the keyboard, and is no control of the dialog's).
class HelpKeyInOpenList final : public QObject {
public:
    explicit HelpKeyInOpenList(QComboBox* list) : QObject(list), List(list) {}

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(event)->key() != Qt::Key_F1)
            return false;
        const HWND control = static_cast<HWND>(List->property(HandleProperty).toUInt());
        List->hidePopup();
        if (IsWindow(control))
            IsDialogMessage(GetParent(control), TMessage{control, WM_KEYDOWN, VK_F1, 1, 0});
        return true;
    }

private:
    QComboBox* List;
};

// The list finds its entries by any word as it is typed (SearchingComboBox) and drops to
// the height its template gives.
class DropDownList final : public SearchingComboBox {
public:
    explicit DropDownList(QWidget* parent) : SearchingComboBox(parent, DropDownListStyle())
    {
        // The open list reads as the rows in view only (a screen reader walks every child).
        // It takes the box's style for its scroll bars, and the box's search its keys.
        auto* dropped = new DroppedListView;
        setView(dropped);
        dropped->setStyle(style());
        WatchView();
        view()->installEventFilter(new HelpKeyInOpenList(this));
    }

    int DroppedListHeight = 0; // pixels under the closed box

    void showPopup() override
    {
        const int rowHeight = count() > 0 ? std::max(1, view()->sizeHintForRow(0)) : 1;
        // The list box keeps a one-pixel frame above and below its rows.
        setMaxVisibleItems(RowsToDrop(std::max(1, (DroppedListHeight - 2) / rowHeight)));
        QComboBox::showPopup();
    }
};

QWidget* WidgetOf(HWND window)
{
    WindowRecord* record = FindWindowRecord(window);
    return record ? record->Surface.data() : nullptr;
}

void ClearRestOfRadioGroup(HWND checked)
{
    for (HWND other : GroupOf(checked))
        if (other != checked && StandardKindOf(other) == StandardKind::RadioButton)
            if (auto* button = qobject_cast<QAbstractButton*>(WidgetOf(other)))
                button->setChecked(false);
}

void NotifyClicked(HWND button)
{
    if (!IsWindow(button))
        return;
    if (StandardKindOf(button) == StandardKind::RadioButton)
        ClearRestOfRadioGroup(button);
    SendMessage(GetParent(button), WM_COMMAND, static_cast<WPARAM>(GetWindowId(button)),
                MakeLParam(button, BN_CLICKED));
}

// The push button with the focus looks like the default button while it has it, since Enter
// presses it then; while the focus is anywhere else the template's default button does.
void ShowDefaultLook(HWND dialog, HWND focusedButton)
{
    const WindowRecord* record = FindWindowRecord(dialog);
    if (!record)
        return;
    for (HWND child : record->Children) {
        auto* push = qobject_cast<QPushButton*>(WidgetOf(child));
        if (!push || StandardKindOf(child) != StandardKind::PushButton)
            continue;
        const bool templateDefault = (FindWindowRecord(child)->Style & ButtonKindMask) == BS_DEFPUSHBUTTON;
        push->setDefault(focusedButton == NoWindow ? templateDefault : child == focusedButton);
    }
}

WPARAM DialogKeyOf(int key)
{
    switch (key) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return VK_TAB;
    case Qt::Key_Return:
    case Qt::Key_Enter: return VK_RETURN;
    case Qt::Key_Escape: return VK_ESCAPE;
    case Qt::Key_F1: return VK_F1;
    case Qt::Key_Left: return VK_LEFT;
    case Qt::Key_Up: return VK_UP;
    case Qt::Key_Right: return VK_RIGHT;
    case Qt::Key_Down: return VK_DOWN;
    case Qt::Key_PageUp: return VK_PRIOR;
    case Qt::Key_PageDown: return VK_NEXT;
    default: return 0;
    }
}

bool IsArrow(WPARAM key) { return key == VK_LEFT || key == VK_UP || key == VK_RIGHT || key == VK_DOWN; }
bool IsPageKey(WPARAM key) { return key == VK_PRIOR || key == VK_NEXT; }

// Keeps the layer's focus in step with Qt's and offers the dialog keys (Tab, Enter, Escape,
// arrows) to the dialog keyboard interface before the widget sees them. Edit fields and combo
// boxes keep their arrow keys, as they do in any dialog.
class ControlEventFilter : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const HWND control = static_cast<HWND>(watched->property(HandleProperty).toUInt());
        if (!IsWindow(control))
            return false;
        if (event->type() == QEvent::FocusIn) {
            if (GetFocus() != control)
                SetFocus(control);
            if (StandardKindOf(control) == StandardKind::PushButton)
                ShowDefaultLook(GetParent(control), control);
            return false;
        }
        if (event->type() == QEvent::FocusOut) {
            // A window losing its activation keeps its look; the focus comes back with it.
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            if (StandardKindOf(control) == StandardKind::PushButton && reason != Qt::ActiveWindowFocusReason &&
                reason != Qt::PopupFocusReason)
                ShowDefaultLook(GetParent(control), NoWindow);
            return false;
        }
        if (event->type() != QEvent::KeyPress)
            return false;
        auto* keyEvent = static_cast<QKeyEvent*>(event);
        const WPARAM key = DialogKeyOf(keyEvent->key());
        if (key == 0)
            return false;
        const std::optional<StandardKind> kind = StandardKindOf(control);
        if ((IsArrow(key) || IsPageKey(key)) && (kind == StandardKind::Edit || kind == StandardKind::ComboBox))
            return false;
        Qt::KeyboardModifiers modifiers = keyEvent->modifiers();
        if (keyEvent->key() == Qt::Key_Backtab)
            modifiers |= Qt::ShiftModifier;
        NoteModifiers(modifiers);
        const HWND dialog = GetParent(control);
        const WindowRecord* dialogRecord = FindWindowRecord(dialog);
        if (!dialogRecord || !dialogRecord->DialogKeyboard)
            return false;
        LPARAM lParam = 1;
        if (keyEvent->isAutoRepeat())
            lParam |= KeyWasDownBit;
        return IsDialogMessage(dialog, TMessage{control, WM_KEYDOWN, key, lParam, 0});
    }
};

ControlEventFilter& Filter()
{
    static ControlEventFilter* filter = new ControlEventFilter;
    return *filter;
}

LRESULT ButtonMessage(QAbstractButton* button, uint16_t message, WPARAM wParam)
{
    switch (message) {
    case BM_GETCHECK: return button->isCheckable() && button->isChecked() ? 1 : 0;
    case BM_SETCHECK:
        if (button->isCheckable())
            button->setChecked(wParam != 0);
        return 0;
    default: return 0;
    }
}

LRESULT ComboBoxMessage(QComboBox* combo, uint16_t message, WPARAM wParam)
{
    switch (message) {
    case CB_GETCOUNT: return combo->count();
    case CB_GETCURSEL: return combo->currentIndex() < 0 ? CB_ERR : combo->currentIndex();
    case CB_SETCURSEL:
        if (wParam >= combo->count()) {
            combo->setCurrentIndex(-1);
            return CB_ERR;
        }
        combo->setCurrentIndex(wParam);
        return wParam;
    default: return 0;
    }
}

LRESULT StandardControlProcedure(HWND window, uint16_t message, WPARAM wParam, LPARAM)
{
    QWidget* widget = WidgetOf(window);
    if (message == WM_PAINT) {
        ValidateRect(window, nullptr); // the widget paints itself
        return 0;
    }
    if (auto* button = qobject_cast<QAbstractButton*>(widget))
        return ButtonMessage(button, message, wParam);
    if (auto* combo = qobject_cast<QComboBox*>(widget))
        return ComboBoxMessage(combo, message, wParam);
    if (auto* edit = dynamic_cast<FixedWidthLineEdit*>(widget); edit && message == EM_LIMITTEXT) {
        edit->ByteLimit = wParam == 0 ? 32767 : wParam;
        return 0;
    }
    return 0;
}

struct BuiltWidget {
    QWidget* Widget = nullptr;
    std::function<void(const std::string&)> SetText;
    std::function<std::string()> GetText;
};

BuiltWidget BuildButton(StandardKind kind, const DialogItemTemplate& item, QWidget* parent)
{
    QAbstractButton* button = nullptr;
    switch (kind) {
    case StandardKind::PushButton: {
        auto* push = new DialogPushButton(parent);
        push->setDefault((item.Style & ButtonKindMask) == BS_DEFPUSHBUTTON);
        push->setAutoDefault(false); // Enter is the dialog's, not the focused Qt button's
        button = push;
        break;
    }
    case StandardKind::CheckBox: button = new AutoCheckBox(parent); break;
    default: {
        auto* radio = new AutoRadioButton(parent);
        radio->setAutoExclusive(false);
        button = radio;
        break;
    }
    }
    button->setText(FromWindowsText(item.Text));
    return {button, [button](const std::string& text) { button->setText(FromWindowsText(text)); }, nullptr};
}

BuiltWidget BuildStatic(const DialogItemTemplate& item, QWidget* parent)
{
    auto* label = new LineLabel(parent);
    label->setTextFormat(Qt::PlainText); // a line is shown as it is, never as markup
    switch (item.Style & StaticKindMask) {
    case SS_CENTER: label->setAlignment(Qt::AlignHCenter | Qt::AlignTop); break;
    case SS_RIGHT: label->setAlignment(Qt::AlignRight | Qt::AlignTop); break;
    default: label->setAlignment(Qt::AlignLeft | Qt::AlignTop); break;
    }
    label->setText(FromWindowsText(item.Text));
    return {label, [label](const std::string& text) { label->setText(FromWindowsText(text)); }, nullptr};
}

BuiltWidget BuildIcon(const DialogItemTemplate& item, QWidget* parent)
{
    auto* label = new QLabel(parent);
    // The program's icon is the only icon it has: a reader names the picture after the program.
    label->setAccessibleName(QGuiApplication::applicationDisplayName());
    const QPixmap picture = IconPixmap(LoadIcon(item.Text));
    if (!picture.isNull()) {
        label->setPixmap(picture);
        label->setFixedSize(picture.size());
    }
    return {label, nullptr, nullptr};
}

BuiltWidget BuildEdit(const DialogItemTemplate& item, QWidget* parent)
{
    auto* edit = new FixedWidthLineEdit(parent);
    edit->setFrame(item.Style & WS_BORDER);
    edit->Scrolls = item.Style & ES_AUTOHSCROLL;
    edit->setValidator(new NameFieldValidator(edit));
    return {edit, [edit](const std::string& text) { edit->SetWindowsText(text); },
            [edit] { return ToWindowsText(edit->text()); }};
}

BuiltWidget BuildComboBox(QWidget* parent)
{
    auto* combo = new DropDownList(parent);
    combo->setEditable(false);
    combo->setInsertPolicy(QComboBox::InsertAtBottom);
    return {combo, nullptr, [combo] { return ToWindowsText(combo->currentText()); }};
}

BuiltWidget BuildWidget(StandardKind kind, const DialogItemTemplate& item, QWidget* parent)
{
    switch (kind) {
    case StandardKind::PushButton:
    case StandardKind::CheckBox:
    case StandardKind::RadioButton: return BuildButton(kind, item, parent);
    case StandardKind::GroupBox: {
        auto* group = new FramedGroupBox(FromWindowsText(item.Text), parent);
        return {group, [group](const std::string& text) { group->setTitle(FromWindowsText(text)); }, nullptr};
    }
    case StandardKind::Static: return BuildStatic(item, parent);
    case StandardKind::Icon: return BuildIcon(item, parent);
    case StandardKind::Edit: return BuildEdit(item, parent);
    case StandardKind::ComboBox: return BuildComboBox(parent);
    }
    return {};
}

// The rectangle the widget really takes: an icon its picture's size, a drop-down list its
// closed height (the template's height counts the dropped list).
QRect PlacedRect(StandardKind kind, QWidget* widget, const RECT& pixels)
{
    QRect rect(pixels.left, pixels.top, Width(pixels), Height(pixels));
    if (kind == StandardKind::Icon && widget->minimumSize() == widget->maximumSize() && widget->minimumWidth() > 0)
        rect.setSize(widget->minimumSize());
    if (kind == StandardKind::ComboBox) {
        auto* combo = static_cast<DropDownList*>(widget);
        const int closed = std::min(rect.height(), combo->sizeHint().height());
        combo->DroppedListHeight = rect.height() - closed;
        rect.setHeight(closed);
    }
    return rect;
}

bool TakesFocus(StandardKind kind)
{
    return kind != StandardKind::GroupBox && kind != StandardKind::Static && kind != StandardKind::Icon;
}

}

bool IsStandardClass(std::string_view className)
{
    return SameClass(className, ButtonClass) || SameClass(className, StaticClass) || SameClass(className, EditClass) ||
           SameClass(className, ComboBoxClass);
}

HWND CreateStandardControl(HWND dialog, const DialogItemTemplate& item, const RECT& pixels, const QFont& font)
{
    WindowRecord* parent = FindWindowRecord(dialog);
    const std::optional<StandardKind> kind = KindOfItem(item);
    if (!parent || !parent->Surface || !kind)
        return NoWindow;
    BuiltWidget built = BuildWidget(*kind, item, parent->Surface.data());
    QWidget* widget = built.Widget;
    widget->setFont(font);
    widget->setFocusPolicy(TakesFocus(*kind) ? Qt::StrongFocus : Qt::NoFocus);
    const QRect placed = PlacedRect(*kind, widget, pixels);
    widget->setGeometry(placed);

    WindowRecord& record = NewWindowRecord();
    const HWND handle = record.Handle;
    record.Parent = dialog;
    record.ClassName = std::string(item.ClassName);
    record.Class.Style = 0;
    record.Class.Background = 0;
    record.Class.Procedure = StandardControlProcedure;
    record.Id = item.Id;
    record.Style = item.Style | WS_CHILD | WS_VISIBLE;
    record.Text = std::string(item.Text);
    record.Placement = {static_cast<int16_t>(placed.left()), static_cast<int16_t>(placed.top()),
                        static_cast<int16_t>(placed.left() + placed.width()),
                        static_cast<int16_t>(placed.top() + placed.height())};
    record.Enabled = !(item.Style & WS_DISABLED);
    record.Frame = widget;
    record.Surface = widget;
    record.SetText = std::move(built.SetText);
    record.GetText = std::move(built.GetText);
    FindWindowRecord(dialog)->Children.push_back(handle);

    widget->setProperty(HandleProperty, static_cast<unsigned>(handle));
    widget->installEventFilter(&Filter());
    widget->setEnabled(record.Enabled);
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        if (*kind == StandardKind::CheckBox || *kind == StandardKind::RadioButton)
            button->setCheckable(true);
        QObject::connect(button, &QAbstractButton::clicked, button, [handle] { NotifyClicked(handle); });
    }
    // The user's choice of an entry (by mouse or key), not the program's CB_SETCURSEL.
    if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        QObject::connect(combo, &QComboBox::activated, combo, [handle] {
            if (IsWindow(handle))
                SendMessage(GetParent(handle), WM_COMMAND, static_cast<WPARAM>(GetWindowId(handle)),
                            MakeLParam(handle, CBN_SELCHANGE));
        });
    }
    widget->setVisible(true);
    return handle;
}

std::optional<StandardKind> StandardKindOf(HWND window)
{
    const WindowRecord* record = FindWindowRecord(window);
    if (!record || record->Class.Procedure != StandardControlProcedure)
        return std::nullopt;
    DialogItemTemplate item;
    item.ClassName = record->ClassName;
    item.Style = record->Style;
    return KindOfItem(item);
}

bool CanHoldFocus(HWND window)
{
    const std::optional<StandardKind> kind = StandardKindOf(window);
    return !kind || TakesFocus(*kind);
}

void LinkStaticMnemonics(HWND dialog)
{
    const WindowRecord* record = FindWindowRecord(dialog);
    if (!record)
        return;
    const std::vector<HWND>& children = record->Children;
    for (auto position = children.begin(); position != children.end(); ++position) {
        auto* label = qobject_cast<QLabel*>(WidgetOf(*position));
        if (!label || StandardKindOf(*position) != StandardKind::Static || !label->text().contains('&'))
            continue;
        auto next = std::find_if(position + 1, children.end(), [](HWND child) {
            const std::optional<StandardKind> kind = StandardKindOf(child);
            return !kind || TakesFocus(*kind);
        });
        if (next != children.end()) {
            label->setTextFormat(Qt::PlainText);
            label->setBuddy(WidgetOf(*next));
        }
    }
}

void ApplyControlColors(HWND control, const ControlColors& colors)
{
    QWidget* widget = WidgetOf(control);
    const GdiObject* brush = FindGdiObject(colors.Brush);
    if (!widget || !brush || brush->Kind != GdiKind::Brush)
        return;
    QPalette palette = widget->palette();
    const QColor text(GetRValue(colors.TextColor), GetGValue(colors.TextColor), GetBValue(colors.TextColor));
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::WindowText, text);
        palette.setColor(group, QPalette::ButtonText, text);
    }
    // A disabled control's text is dark gray: the style's own disabled gray is nearly the face's.
    palette.setColor(QPalette::Disabled, QPalette::WindowText, DisabledTextColor);
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, DisabledTextColor);
    const bool transparent = colors.BackMode == TRANSPARENT || brush->Null;
    if (!transparent) {
        // Buttons fill their background with the Button role, not Window, and Qt's styles
        // paint a push button's face and a group box's frame from it too: both take the brush.
        palette.setColor(QPalette::Window, brush->Color);
        palette.setColor(QPalette::Button, brush->Color);
    }
    widget->setPalette(palette);
    widget->setAutoFillBackground(!transparent);
}

void ClickButton(HWND button)
{
    auto* widget = qobject_cast<QAbstractButton*>(WidgetOf(button));
    if (widget && widget->isEnabled())
        widget->click(); // checks or toggles as a mouse click does, then notifies through clicked
}

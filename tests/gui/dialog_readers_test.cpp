// What a screen reader hears of the dialogs, read through Qt's accessibility interfaces as the
// accessibility bridge reads them: every dialog a dialog named by its caption, in the modal
// state, the notices alerts with their text; every control named by what a sighted user reads
// for it, with the label relation, inside its group box; the radio buttons as radio buttons; a
// dialog of a new template gets all of it from the layer. Also the name field's refusals, which
// change nothing a reader hears, and the set-time line spoken on the focused arrow.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "dialogs/message_dialog.h"
#include "dialogs/options_dialog.h"
#include "dialogs/options_records.h"
#include "dialogs/set_time_dialog.h"
#include "tests/harness/screen_reader_listening.h"
#include "tests/harness/stand_in_main_window.h"
#include "tests/harness/window_harness.h"
#include "tests/gui/options_dialog_driving.h"
#include "platform/ui/dialog/dialog.h"
#include "platform/ui/dialog/internal/dialog_accessibility.h"
#include "platform/ui/dialog/internal/standard_control.h"
#include "platform/ui/dialog/dialog_template.h"
#include "platform/ui/dialog/standard_control_messages.h"
#include "platform/ui/window/internal/window_registry.h"
#include "resources/dialog_templates_message.h"
#include "resources/dialog_templates_options.h"
#include "resources/dialog_templates_set_time.h"

namespace {

QAccessibleInterface* InterfaceOf(HWND window)
{
    return QAccessible::queryAccessibleInterface(FindWindowRecord(window)->Frame.data());
}

QAccessibleInterface* DialogInterface(HWND dialog) { return InterfaceOf(dialog); }

std::string Text(QAccessibleInterface* object, QAccessible::Text kind)
{
    return object ? object->text(kind).toStdString() : "(none)";
}

// The names of the objects that label `object` (its label relations).
std::vector<std::string> LabelNames(QAccessibleInterface* object)
{
    std::vector<std::string> names;
    for (const auto& [other, relation] : object->relations(QAccessible::Label))
        names.push_back(Text(other, QAccessible::Name));
    return names;
}

// The role and name of the object's parent in the accessible tree.
std::pair<QAccessible::Role, std::string> ParentOf(QAccessibleInterface* object)
{
    QAccessibleInterface* parent = object->parent();
    return parent ? std::pair{parent->role(), Text(parent, QAccessible::Name)}
                  : std::pair{QAccessible::NoRole, std::string()};
}

// Whether `child` is among the children the parent reports (the tree is the same both ways).
bool ParentListsChild(QAccessibleInterface* child)
{
    QAccessibleInterface* parent = child->parent();
    return parent && parent->indexOfChild(child) >= 0;
}

struct ControlCase {
    int16_t Id;
    QAccessible::Role Role;
    const char* Name;
    std::vector<std::string> Labels;      // the names of its labels
    QAccessible::Role ParentRole;
    const char* ParentName;
};

void ExpectControls(HWND dialog, const std::vector<ControlCase>& cases)
{
    for (const ControlCase& c : cases) {
        SCOPED_TRACE(c.Id);
        QAccessibleInterface* control = InterfaceOf(GetDlgItem(dialog, c.Id));
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(control->role(), c.Role);
        EXPECT_EQ(Text(control, QAccessible::Name), c.Name);
        EXPECT_EQ(LabelNames(control), c.Labels);
        EXPECT_EQ(ParentOf(control), (std::pair{c.ParentRole, std::string(c.ParentName)}));
        EXPECT_TRUE(ParentListsChild(control)) << "the parent does not list it among its children";
    }
}

constexpr QAccessible::Role Group = QAccessible::Grouping;
constexpr QAccessible::Role Client = QAccessible::Client;

TEST(DialogReaders, TheConfigurationDialogReadsAsAModalDialogWithNamedControlsInTheirGroups)
{
    ScreenReaderListening listening;
    MainWindow main;
    std::array<std::byte, ConfigurationRecordSize> record {};
    record[8] = std::byte{1}; // 12-Hour Clock
    bool read = false;
    WithNextDialog([&](HWND dialog) {
        QAccessibleInterface* frame = DialogInterface(dialog);
        EXPECT_EQ(frame->role(), QAccessible::Dialog);
        EXPECT_EQ(Text(frame, QAccessible::Name), "Meridex");
        EXPECT_EQ(Text(frame, QAccessible::Description), "Configuration") << "every dialog has the caption: the heading tells it";
        EXPECT_TRUE(frame->state().modal);
        ExpectControls(dialog, {
            {1001, QAccessible::ComboBox, "Local Time Zone Selection", {"Local Time Zone Selection"}, Group, "Local Time Zone Selection"},
            {1002, QAccessible::CheckBox, "Local Daylight Savings Time", {"Local Time Zone Selection"}, Group, "Local Time Zone Selection"},
            {1004, QAccessible::CheckBox, "Keep Window/Icon Topmost", {"Display Options"}, Group, "Display Options"},
            {1006, QAccessible::RadioButton, "12-Hour Clock", {"Display Options"}, Group, "Display Options"},
            {1007, QAccessible::RadioButton, "24-Hour Clock", {"Display Options"}, Group, "Display Options"},
            {2000, QAccessible::Button, "HELP", {}, Client, ""},
        });
        // The list's entry is its value; its name stays the label's whatever the entry.
        QAccessibleInterface* list = InterfaceOf(GetDlgItem(dialog, 1001));
        EXPECT_EQ(Text(list, QAccessible::Value), GetDlgItemText(dialog, 1001));
        SendDlgItemMessage(dialog, 1001, CB_SETCURSEL, 5, 0);
        EXPECT_EQ(Text(list, QAccessible::Value), GetDlgItemText(dialog, 1001));
        EXPECT_EQ(Text(list, QAccessible::Name), "Local Time Zone Selection");
        // Radio buttons report their check and are pressed as a click presses them.
        QAccessibleInterface* twelve = InterfaceOf(GetDlgItem(dialog, 1006));
        QAccessibleInterface* twentyFour = InterfaceOf(GetDlgItem(dialog, 1007));
        EXPECT_TRUE(twelve->state().checkable && twelve->state().checked);
        twentyFour->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        EXPECT_TRUE(twentyFour->state().checked);
        EXPECT_FALSE(twelve->state().checked) << "the group's other button is cleared";
        read = true;
        Click(dialog, IDCANCEL);
    });
    auto dialog = std::make_unique<TOptionsDialog>(&main.window, ConfigurationDialogTemplate, OptionsMode::Configuration, 0);
    dialog->TransferBuffer = record;
    ExecDialog(std::move(dialog));
    EXPECT_TRUE(read);
}

std::string WholeText(QAccessibleInterface* object)
{
    QAccessibleTextInterface* text = object->textInterface();
    return text ? text->text(0, text->characterCount()).toStdString() : "no text interface";
}

// Orca takes a closed combo box's value from its text, and speaks a new entry told as an
// insertion of the whole, selected text (the change events go out only through a real
// accessibility bridge, which the offscreen platform has not: the Orca scenario hears them); a
// closed list has no rows below it to walk.
TEST(DialogReaders, ADropDownListsEntryIsItsReadOnlySelectedTextAndItsListAChildOnlyWhileDropped)
{
    ScreenReaderListening listening;
    MainWindow main;
    std::string before, after;
    std::vector<int> children;
    int selectionStart = -1, selectionEnd = -1;
    WithNextDialog([&](HWND dialog) {
        const HWND combo = GetDlgItem(dialog, 1001);
        QAccessibleInterface* list = InterfaceOf(combo);
        EXPECT_TRUE(list->state().readOnly);
        before = WholeText(list);
        children.push_back(list->childCount());
        SendDlgItemMessage(dialog, 1001, CB_SETCURSEL, 5, 0);
        after = WholeText(list);
        list->textInterface()->selection(0, &selectionStart, &selectionEnd);
        EXPECT_EQ(after, GetDlgItemText(dialog, 1001));
        auto* box = static_cast<QComboBox*>(WidgetOf(combo));
        box->showPopup();
        children.push_back(list->childCount());
        box->hidePopup();
        children.push_back(list->childCount());
        Click(dialog, IDCANCEL);
    });
    auto dialog = std::make_unique<TOptionsDialog>(&main.window, ConfigurationDialogTemplate, OptionsMode::Configuration, 0);
    std::array<std::byte, ConfigurationRecordSize> record {};
    dialog->TransferBuffer = record;
    ExecDialog(std::move(dialog));
    ASSERT_NE(before, after);
    EXPECT_EQ(std::pair(selectionStart, selectionEnd), std::pair(0, static_cast<int>(after.size())))
        << "the whole entry selected, as the list shows it";
    EXPECT_EQ(children, (std::vector<int>{0, 1, 0})) << "the dropped list a child only while dropped";
}

TEST(DialogReaders, TheLocationDialogNamesItsListByTheTitleLineAndItsNameFieldByItsGroup)
{
    ScreenReaderListening listening;
    MainWindow main;
    std::array<std::byte, LocationRecordSize> record {};
    const std::string title = "Display Field 3";
    std::copy(title.begin(), title.end(), reinterpret_cast<char*>(record.data()));
    bool read = false;
    WithNextDialog([&](HWND dialog) {
        QAccessibleInterface* frame = DialogInterface(dialog);
        EXPECT_EQ(frame->role(), QAccessible::Dialog);
        EXPECT_EQ(Text(frame, QAccessible::Description), "International Location Selection, Display Field 3");
        EXPECT_TRUE(frame->state().modal);
        ExpectControls(dialog, {
            // The title line is filled from the record after the controls are made: the name follows it.
            {1002, QAccessible::ComboBox, "Display Field 3", {"Display Field 3"}, Client, ""},
            {1003, QAccessible::EditableText, "Custom Location Name", {"Custom Location Name"}, Group, "Custom Location Name"},
            {1004, QAccessible::CheckBox, "Enable Custom Name", {"Custom Location Name"}, Group, "Custom Location Name"},
            {1006, QAccessible::RadioButton, "Black", {"Text Display Color"}, Group, "Text Display Color"},
            {1009, QAccessible::RadioButton, "Blue", {"Text Display Color"}, Group, "Text Display Color"},
            {IDOK, QAccessible::Button, "OK", {}, Client, ""},
        });
        // The title line knows what it labels.
        QAccessibleInterface* titleLine = InterfaceOf(GetDlgItem(dialog, 1001));
        const auto labelled = titleLine->relations(QAccessible::Labelled);
        ASSERT_EQ(labelled.size(), 1);
        EXPECT_EQ(labelled.front().first->role(), QAccessible::ComboBox);
        // Moved into its group box, a control keeps its place in the dialog.
        RECT placed {};
        GetWindowRect(GetDlgItem(dialog, 1003), placed);
        const QPoint onScreen = FindWindowRecord(GetDlgItem(dialog, 1003))->Frame->mapToGlobal(QPoint(0, 0));
        POINT corner{placed.left, placed.top};
        ScreenToClient(dialog, corner);
        EXPECT_EQ(FindWindowRecord(dialog)->Surface->mapFromGlobal(onScreen), QPoint(corner.x, corner.y));
        read = true;
        Click(dialog, IDCANCEL);
    });
    auto dialog = std::make_unique<TOptionsDialog>(&main.window, InternationalDialogTemplate, OptionsMode::Location, 0);
    dialog->TransferBuffer = record;
    ExecDialog(std::move(dialog));
    EXPECT_TRUE(read);
}

// Orca counts an open list's items and finds the focused one by walking every child: the open
// place list (hundreds of places, thousands with the zoneinfo's cities) has only the rows in view.
TEST(DialogReaders, AnOpenListHasTheRowsInViewAsItsItemsTheCurrentFocusedAndItsSizeInItsDescription)
{
    ScreenReaderListening listening;
    MainWindow main;
    std::array<std::byte, LocationRecordSize> record {};
    int entries = 0, shown = 0, focusedIndex = -1;
    std::string description, focused, current, named;
    WithNextDialog([&](HWND dialog) {
        const HWND combo = GetDlgItem(dialog, 1002);
        auto* box = static_cast<QComboBox*>(WidgetOf(combo));
        SendDlgItemMessage(dialog, 1002, CB_SETCURSEL, 150, 0);
        current = box->currentText().toStdString();
        entries = box->count();
        box->showPopup();
        QAccessibleInterface* list = InterfaceOf(combo)->child(0);
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->role(), QAccessible::List);
        shown = list->childCount();
        description = Text(list, QAccessible::Description);
        QAccessibleInterface* item = list->focusChild();
        ASSERT_NE(item, nullptr);
        focused = Text(item, QAccessible::Name);
        EXPECT_TRUE(item->state().focused && item->state().selected);
        EXPECT_EQ(item->parent(), list);
        focusedIndex = list->indexOfChild(item);
        named = focusedIndex >= 0 ? Text(list->child(focusedIndex), QAccessible::Name) : "";
        box->hidePopup();
        Click(dialog, IDCANCEL);
    });
    auto dialog = std::make_unique<TOptionsDialog>(&main.window, InternationalDialogTemplate, OptionsMode::Location, 0);
    dialog->TransferBuffer = record;
    ExecDialog(std::move(dialog));
    ASSERT_GT(entries, 150);
    EXPECT_GT(shown, 0);
    EXPECT_LT(shown, 30) << "the rows in view, not all " << entries;
    EXPECT_EQ(description, std::to_string(entries) + " entries");
    EXPECT_EQ(focused, current);
    EXPECT_GE(focusedIndex, 0) << "the current row is among the rows in view";
    EXPECT_EQ(named, current);
}

// The names of the static texts under `object`, in tree order, joined by spaces.
std::string StaticTexts(QAccessibleInterface* object)
{
    std::string joined;
    for (int i = 0; i < object->childCount(); ++i) {
        QAccessibleInterface* child = object->child(i);
        const std::string text = child->role() == QAccessible::StaticText ? Text(child, QAccessible::Name)
                                                                            : StaticTexts(child);
        if (!text.empty())
            joined += (joined.empty() ? "" : " ") + text;
    }
    return joined;
}

// Orca speaks an alert's texts when it opens, and then its description: a notice's texts are
// its children only, so it says them once.
TEST(DialogReaders, NoticesReadAsModalAlertsWhoseTextsAreTheirChildrenOnly)
{
    ScreenReaderListening listening;
    MainWindow main;
    struct Case {
        const DialogTemplate& Template;
        const char* Caption;
        std::vector<std::string_view> Lines;
        const char* Texts;
    };
    const Case cases[] = {
        {MessageDialogTemplate, "Meridex",
         {"Meridex Clock Notice", "The computer's clock was not changed.", "You are not allowed to set the clock.", "", ""},
         "Meridex Clock Notice The computer's clock was not changed. You are not allowed to set the clock."},
        {AboutDialogTemplate, "About Meridex", {"Meridex", "Version 2.1", "Somebody", "Somewhere", "Normal mode"},
         "Meridex Version 2.1 Concept, Design, and Programming: Somebody Somewhere Normal mode"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Template.Name);
        bool read = false;
        WithNextDialog([&](HWND dialog) {
            QAccessibleInterface* frame = DialogInterface(dialog);
            EXPECT_EQ(frame->role(), QAccessible::AlertMessage);
            EXPECT_EQ(Text(frame, QAccessible::Name), c.Caption);
            EXPECT_EQ(StaticTexts(frame), c.Texts);
            EXPECT_EQ(Text(frame, QAccessible::Description), "");
            EXPECT_TRUE(frame->state().modal);
            // A picture is named after the program, whose icon it is.
            for (HWND child : FindWindowRecord(dialog)->Children)
                if (StandardKindOf(child) == StandardKind::Icon) {
                    EXPECT_EQ(InterfaceOf(child)->role(), QAccessible::Graphic);
                    EXPECT_EQ(InterfaceOf(child)->text(QAccessible::Name), QGuiApplication::applicationDisplayName());
                    EXPECT_FALSE(InterfaceOf(child)->text(QAccessible::Name).isEmpty());
                }
            read = true;
            KeyPress(dialog, Qt::Key_Return);
        });
        ShowMessageDialog(&main.window, c.Template, c.Lines);
        EXPECT_TRUE(read);
    }
}

// A dialog made from a template nobody wrote these rules for (as a new dialog of the program
// would be): a labelled field, a group of radio buttons in a group box, a list and buttons.
constexpr DialogItemTemplate PlannerItems[] = {
    LeftText("&Meeting:", -1, 10, 10, 40, 9),
    EditText(101, 52, 9, 80, 12, WS_BORDER | WS_TABSTOP),
    GroupBox("Repeat", -1, 10, 26, 122, 30),
    AutoRadioButton("&Daily", 102, 16, 38, 50, 12, WS_TABSTOP | WS_GROUP),
    AutoRadioButton("&Weekly", 103, 70, 38, 50, 12),
    CenteredText("Place", -1, 10, 60, 122, 9),
    DropDownList(104, 10, 70, 122, 50, WS_TABSTOP),
    DefaultPushButton("&OK", IDOK, 10, 90, 60, 14, WS_TABSTOP),
    PushButton("&Cancel", IDCANCEL, 72, 90, 60, 14, WS_TABSTOP),
};
constexpr DialogTemplate PlannerTemplate{"TEST_PLANNER", "Planner", 10, 10, 142, 112, ModalDialogStyle, PlannerItems};

TEST(DialogReaders, ADialogOfANewTemplateGetsRolesNamesLabelsAndGroupsFromTheLayer)
{
    ScreenReaderListening listening;
    MainWindow main;
    bool read = false;
    WithNextDialog([&](HWND dialog) {
        QAccessibleInterface* frame = DialogInterface(dialog);
        EXPECT_EQ(frame->role(), QAccessible::Dialog) << "a dialog with a field is no notice";
        EXPECT_EQ(Text(frame, QAccessible::Name), "Planner");
        EXPECT_TRUE(frame->state().modal);
        ExpectControls(dialog, {
            {101, QAccessible::EditableText, "Meeting:", {"Meeting:"}, Client, ""},
            {102, QAccessible::RadioButton, "Daily", {"Repeat"}, Group, "Repeat"},
            {103, QAccessible::RadioButton, "Weekly", {"Repeat"}, Group, "Repeat"},
            {104, QAccessible::ComboBox, "Place", {"Place"}, Client, ""},
            {IDCANCEL, QAccessible::Button, "Cancel", {}, Client, ""},
        });
        read = true;
        Click(dialog, IDCANCEL);
    });
    ExecDialog(std::make_unique<TDialog>(&main.window, PlannerTemplate));
    EXPECT_TRUE(read);
}

TEST(DialogReaders, TheNoticeRuleIsTextsIconsAndPushButtonsOnly)
{
    // The rule is the template's, so it needs no window: one row per template.
    EXPECT_FALSE(IsNoticeTemplate(PlannerTemplate));
    EXPECT_TRUE(IsNoticeTemplate(MessageDialogTemplate));
    EXPECT_TRUE(IsNoticeTemplate(AboutDialogTemplate));
    for (const DialogTemplate* dialogTemplate :
         {&ConfigurationDialogTemplate, &InternationalDialogTemplate, &SetTimeDialogTemplate}) {
        SCOPED_TRACE(dialogTemplate->Name);
        EXPECT_FALSE(IsNoticeTemplate(*dialogTemplate));
    }
    constexpr DialogItemTemplate onlyButtons[] = {DefaultPushButton("&OK", IDOK, 10, 90, 60, 14)};
    EXPECT_FALSE(IsNoticeTemplate({"TEST_BUTTONS", "Meridex", 0, 0, 80, 20, ModalDialogStyle, onlyButtons}))
        << "a notice says something";
}

// Everything the field tells of a change: Qt's accessibility events for it come from the same
// edits (a removed selection, an inserted text, a moved caret), which offscreen sends nowhere.
struct FieldChanges {
    explicit FieldChanges(QLineEdit* edit)
    {
        for (auto signal : {&QLineEdit::textEdited, &QLineEdit::textChanged})
            QObject::connect(edit, signal, edit, [this] { ++Count; });
        QObject::connect(edit, &QLineEdit::cursorPositionChanged, edit, [this] { ++Count; });
        QObject::connect(edit, &QLineEdit::selectionChanged, edit, [this] { ++Count; });
    }
    int Count = 0;
};

// Typed characters as a keyboard of any layout sends them: a key event carrying the text.
void TypeCharacters(QWidget* widget, const QString& text)
{
    for (QChar character : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(character));
        QApplication::sendEvent(widget, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(character));
        QApplication::sendEvent(widget, &release);
    }
}

TEST(DialogReaders, TheNameFieldRefusesACharacterBeforeTakingItWithABeepAndNoChangeAReaderHears)
{
    ScreenReaderListening listening;
    MainWindow main;
    struct Case {
        const char* Sentence;
        const char* Given;      // the name the record hands in (UTF-8 for a hand-edited one)
        bool SelectAll;         // as Tab leaves the field; else the caret at the end
        std::string Typed;
        const char* Expected;
        std::size_t Beeps;
        bool TextEvents;
    };
    const Case cases[] = {
        {"Cyrillic over the whole text", "Custom Location Name", true, "Москва", "Custom Location Name", 6, false},
        {"Cyrillic at the end", "Paris", false, "Москва", "Paris", 6, false},
        {"Cyrillic after a hand-edited Cyrillic name", "Москва", false, "аб", "Москва", 2, false},
        {"past the 26 characters", "abcdefghijklmnopqrstuvwxy", false, "zZ", "abcdefghijklmnopqrstuvwxyz", 1, true},
        {"Latin letters are taken", "Paris", false, " Nord", "Paris Nord", 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Sentence);
        std::array<std::byte, LocationRecordSize> record {};
        const std::string name = c.Given;
        std::copy(name.begin(), name.end(), reinterpret_cast<char*>(record.data()) + 81);
        std::string shown;
        std::size_t beeps = 0, textEvents = 0;
        WithNextDialog([&](HWND dialog) {
            const HWND field = GetDlgItem(dialog, 1003);
            auto* edit = static_cast<QLineEdit*>(WidgetOf(field));
            SetFocus(field);
            if (c.SelectAll)
                edit->selectAll();
            else
                edit->end(false);
            TestBeeper().Types.clear();
            FieldChanges changes(edit);
            TypeCharacters(edit, QString::fromStdString(c.Typed));
            shown = edit->text().toStdString();
            beeps = TestBeeper().Types.size();
            textEvents = static_cast<std::size_t>(changes.Count);
            QObject::disconnect(edit, nullptr, edit, nullptr);
            Click(dialog, IDCANCEL);
        });
        auto dialog = std::make_unique<TOptionsDialog>(&main.window, InternationalDialogTemplate, OptionsMode::Location, 0);
        dialog->TransferBuffer = record;
        ExecDialog(std::move(dialog));
        EXPECT_EQ(shown, c.Expected);
        EXPECT_EQ(beeps, c.Beeps);
        EXPECT_EQ(textEvents > 0, c.TextEvents) << textEvents << " changes of the field";
    }
}

// What Orca speaks of a focused spin button at each value change is its shown text.
std::pair<std::string, double> ShownValue(QAccessibleInterface* arrow)
{
    QAccessibleTextInterface* text = arrow->textInterface();
    QAccessibleValueInterface* value = arrow->valueInterface();
    if (!text || !value)
        return {"no text or no value", -1};
    return {text->text(0, text->characterCount()).toStdString(), value->currentValue().toDouble()};
}

TEST(DialogReaders, EachArrowOfTheSetTimeLineIsASpinButtonShowingTheLine)
{
    ScreenReaderListening listening;
    MainWindow main;
    std::vector<std::pair<std::string, double>> shown;
    std::vector<std::pair<std::string, double>> otherArrow;
    WithNextDialog([&](HWND dialog) {
        const HWND hourUp = GetDlgItem(dialog, HourUpId);
        SetFocus(hourUp);
        QAccessibleInterface* arrow = InterfaceOf(hourUp);
        shown.push_back(ShownValue(arrow));
        for (int step = 0; step < 2; ++step) {
            KeyPress(hourUp, Qt::Key_Space);
            KeyRelease(hourUp, Qt::Key_Space);
            RunUntilIdle();
            shown.push_back(ShownValue(arrow));
        }
        otherArrow.push_back(ShownValue(InterfaceOf(GetDlgItem(dialog, MinuteDownId))));
        EXPECT_EQ(arrow->role(), QAccessible::SpinBox);
        EXPECT_EQ(Text(DialogInterface(dialog), QAccessible::Description), "Set System Time");
        EXPECT_EQ(Text(arrow, QAccessible::Name), "Hour up");
        EXPECT_EQ(ParentOf(arrow), (std::pair{Group, std::string("Hours")}));
        EXPECT_EQ(LabelNames(arrow), std::vector<std::string>{"Hours"});
        Click(dialog, IDCANCEL);
    });
    ExecDialog(std::make_unique<TSetTimeDialog>(&main.window, SetTimeDialogTemplate, 24, 13, 41));
    EXPECT_EQ(shown, (std::vector<std::pair<std::string, double>>{{"Set Time: 13:41 Hours", 13 * 60 + 41},
                                                                  {"Set Time: 14:41 Hours", 14 * 60 + 41},
                                                                  {"Set Time: 15:41 Hours", 15 * 60 + 41}}))
        << "each tap of the space bar a step of the value, and the line the arrow's text";
    EXPECT_EQ(otherArrow, (std::vector<std::pair<std::string, double>>{{"Set Time: 15:41 Hours", 15 * 60 + 41}}))
        << "every arrow shows the one line";
}

}

/*
 * Runs dialogs modally and checks how a run starts, what it does to its owner meanwhile and how it
 * ends. Input is queued with WhenModalLoopRuns before ExecDialog, which blocks until the dialog
 * ends and takes over the dialog object. The plain pointer kept beside it is therefore used only
 * inside the loop, and results leave through locals of the test. The last part covers a control
 * made by class name that finds its object while its window is being created.
 */
#include <gtest/gtest.h>

#include <QTest>
#include <QTimer>

#include <string>

#include "tests/platform/ui/dialog_fixture.h"
#include "platform/ui/window/application.h"
#include "platform/ui/window/timers.h"
#include "platform/ui/window/window_creation.h"
#include "platform/ui/window/window_operations.h"
#include "platform/ui/window/internal/window_registry.h"

namespace {

using form::TFormDialog;

// Counts the timer ticks of an ordinary window.
class TTicker : public TWindow {
public:
    using TWindow::TWindow;
    int Ticks = 0;

protected:
    void DefWndProc(TMessage& message) override
    {
        // Counted on the way through; the message still goes on to the base class.
        if (message.Message == WM_TIMER)
            ++Ticks;
        TWindow::DefWndProc(message);
    }
};

// A visible owner window for the length of a test. Its member is built before the constructor body
// runs, so the size can be set there ahead of Create.
struct Owner {
    Owner()
    {
        window.Attr.W = 300;
        window.Attr.H = 200;
        window.Create();
        ShowWindow(window.HWindow, SW_SHOW);
        RunUntilIdle();
    }
    TTicker window{nullptr, "Owner"};
};

QWidget* WidgetOf(HWND window) { return FindWindowRecord(window)->Surface.data(); }

// Goes through Qt's mouse events at the middle of the control, as a user's click would, not
// through a message sent to the dialog.
void Click(HWND dialog, int16_t id) { QTest::mouseClick(WidgetOf(GetDlgItem(dialog, id)), Qt::LeftButton); }

TEST(ModalRun, OkAndCancelGiveTheirResultsWithTheOwnerDisabledMeanwhile)
{
    Owner owner;
    struct Case {
        int16_t Button;
        int Expected;
    };
    // Both runs use the same owner, so the second also shows that the first left it usable.
    for (const Case& c : {Case{IDOK, IDOK}, Case{IDCANCEL, IDCANCEL}}) {
        auto dialog = std::make_unique<TFormDialog>(&owner.window);
        bool destroyed = false;
        dialog->Destroyed = &destroyed;
        TFormDialog* running = dialog.get();
        // Starts as true, the value that must not remain, so a callback that never ran is noticed.
        bool ownerEnabledDuringRun = true;
        bool shown = false;
        WhenModalLoopRuns([&] {
            ownerEnabledDuringRun = IsWindowEnabled(owner.window.HWindow);
            shown = IsWindowVisible(running->HWindow);
            Click(running->HWindow, c.Button);
        });
        EXPECT_EQ(ExecDialog(std::move(dialog)), c.Expected);
        EXPECT_TRUE(shown);
        EXPECT_FALSE(ownerEnabledDuringRun);
        EXPECT_TRUE(IsWindowEnabled(owner.window.HWindow)) << "enabled again after the run";
        EXPECT_TRUE(destroyed) << "the run owns and destroys the dialog object";
    }
}

// The window manager's close (its close button, Alt+F4) arrives as a close event on the frame.
TEST(ModalRun, TheOwnerRefusesToCloseWhileTheDialogRunsAndClosesAfterwards)
{
    Owner owner;
    auto dialog = std::make_unique<TFormDialog>(&owner.window);
    TFormDialog* running = dialog.get();
    bool ownerAliveAfterClose = false;
    bool dialogStillRunning = false;
    Qt::WindowModality modality = Qt::NonModal;
    WhenModalLoopRuns([&] {
        modality = FindWindowRecord(running->HWindow)->Frame->windowModality();
        // Sent while the dialog is up. The loop then runs until idle, so a close that did get
        // through would have taken effect before the owner is looked at.
        FindWindowRecord(owner.window.HWindow)->Frame->close();
        RunUntilIdle();
        ownerAliveAfterClose = IsWindow(owner.window.HWindow);
        dialogStillRunning = IsWindowVisible(running->HWindow);
        Click(running->HWindow, IDOK);
    });
    EXPECT_EQ(ExecDialog(std::move(dialog)), IDOK) << "the dialog ended as its user chose, not by the owner's close";
    EXPECT_TRUE(ownerAliveAfterClose);
    EXPECT_TRUE(dialogStillRunning);
    EXPECT_EQ(modality, Qt::WindowModal);

    // The same close with no dialog open succeeds, which ties the earlier refusal to the running
    // dialog.
    FindWindowRecord(owner.window.HWindow)->Frame->close();
    RunUntilIdle();
    EXPECT_FALSE(IsWindow(owner.window.HWindow)) << "without a dialog the close goes through";
}

TEST(ModalRun, TimersOfOtherWindowsKeepFiring)
{
    Owner owner;
    // A tick every 20 ms makes about seven in the 150 ms below; the test asks for only three,
    // which leaves room for a slow machine.
    SetTimer(owner.window.HWindow, 435, 20);
    auto dialog = std::make_unique<TFormDialog>(&owner.window);
    TFormDialog* running = dialog.get();
    int ticksWhileOpen = 0;
    WhenModalLoopRuns([&] {
        RunFor(150);
        // Read before the click, so ticks after the end of the dialog do not count.
        ticksWhileOpen = owner.window.Ticks;
        Click(running->HWindow, IDCANCEL);
    });
    ExecDialog(std::move(dialog));
    KillTimer(owner.window.HWindow, 435);
    EXPECT_GE(ticksWhileOpen, 3);
}

// A dialog is handed its template, so there is no unknown template to ask for; what cannot be
// made is a control of a class nobody registered, as the only item or after controls that were
// made (which go with the dialog's window).
TEST(ModalRun, AControlOfAnUnregisteredClassYieldsCancelAndLeavesNoWindow)
{
    static constexpr DialogItemTemplate strayItems[] = {Control("", 7, "NoSuchClass", 0, 0, 0, 10, 10)};
    // Here the label and the edit field exist already when the third item fails, so they have to
    // be cleaned up as well.
    static constexpr DialogItemTemplate lateStrayItems[] = {
        LeftText("&Name:", form::NameLabel, 0, 0, 40, 10),
        EditText(form::Name, 0, 12, 40, 12, WS_BORDER | WS_TABSTOP),
        Control("", 7, "NoSuchClass", 0, 0, 30, 10, 10),
    };
    static constexpr DialogTemplate stray{"TEST_STRAY", "Stray", 0, 0, 50, 50, ModalDialogStyle, strayItems};
    static constexpr DialogTemplate lateStray{"TEST_LATE_STRAY", "Late stray", 0, 0, 50, 50, ModalDialogStyle,
                                              lateStrayItems};
    Owner owner;
    for (const DialogTemplate* dialogTemplate : {&stray, &lateStray}) {
        const std::string name(dialogTemplate->Name);
        // Taken when the owner already exists, so any difference afterwards would be a window that
        // the failed dialog left behind.
        const std::vector<HWND> before = TopLevelWindows();
        auto dialog = std::make_unique<TFormDialog>(&owner.window, *dialogTemplate);
        bool destroyed = false;
        dialog->Destroyed = &destroyed;
        // Nothing is queued to close this dialog: the run has to come back by itself with
        // IDCANCEL.
        EXPECT_EQ(ExecDialog(std::move(dialog)), IDCANCEL) << name;
        RunUntilIdle();
        EXPECT_TRUE(destroyed) << name;
        EXPECT_EQ(TopLevelWindows(), before) << name;
        EXPECT_TRUE(IsWindowEnabled(owner.window.HWindow)) << name;
    }
}

TEST(ModalRun, ARefusingCloseCheckKeepsTheDialogOpenUntilItAllows)
{
    Owner owner;
    auto dialog = std::make_unique<TFormDialog>(&owner.window);
    // The first OK uses up the single refusal and leaves the dialog open, and the second one is
    // allowed.
    dialog->Refusals = 1;
    TFormDialog* running = dialog.get();
    bool openAfterRefusal = false;
    WhenModalLoopRuns([&] {
        Click(running->HWindow, IDOK);
        RunUntilIdle();
        openAfterRefusal = IsWindowVisible(running->HWindow);
        Click(running->HWindow, IDOK);
    });
    EXPECT_EQ(ExecDialog(std::move(dialog)), IDOK);
    EXPECT_TRUE(openAfterRefusal);
}

TEST(ModalRun, CancelSkipsTheCloseCheckAndTheCloseButtonIsCancel)
{
    Owner owner;
    for (const bool viaCloseButton : {false, true}) {
        auto dialog = std::make_unique<TFormDialog>(&owner.window);
        // Five refusals would hold the dialog open if cancelling asked for permission, so the run
        // ends only because CanClose is never called.
        dialog->Refusals = 5;
        TFormDialog* running = dialog.get();
        // Starts at -1, since a 0 could not be told from a callback that never ran.
        int checks = -1;
        WhenModalLoopRuns([&] {
            if (viaCloseButton)
                FindWindowRecord(running->HWindow)->Frame->close();
            else
                Click(running->HWindow, IDCANCEL);
            checks = running->CloseChecks;
        });
        EXPECT_EQ(ExecDialog(std::move(dialog)), IDCANCEL);
        EXPECT_EQ(checks, 0);
    }
}

// Counts the Show events of a widget.
class ShowCounter : public QObject {
public:
    int Shows = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Show)
            ++Shows;
        // False lets the event go on to the widget, so the filter watches without changing
        // anything.
        return false;
    }
};

TEST(ModalRun, ASetupThatEndsTheDialogEndsItBeforeItIsShown)
{
    Owner owner;
    ShowCounter counter;
    auto dialog = std::make_unique<TFormDialog>(&owner.window);
    bool setUp = false;
    dialog->OnSetup = [&](TFormDialog& self) {
        setUp = true;
        // The frame exists by the time of the set-up but has not been shown, so a filter installed
        // here misses no Show event.
        FindWindowRecord(self.HWindow)->Frame->installEventFilter(&counter);
        self.EndDialog(IDCANCEL);
    };
    // No callback is queued, because the set-up has already ended the dialog; the run has to
    // notice that and return.
    EXPECT_EQ(ExecDialog(std::move(dialog)), IDCANCEL);
    EXPECT_TRUE(setUp);
    EXPECT_EQ(counter.Shows, 0);
}

TEST(ModalRun, DestroyingTheMainWindowEndsTheRun)
{
    class TMain : public TApplication {
    public:
        TMain() : TApplication("Test") {}
        TWindow Window{nullptr, "Main"};
        int Result = 0;

    protected:
        void CreateMainWindow() override
        {
            MainWindow = &Window;
            Window.Attr.W = 200;
            Window.Attr.H = 100;
            // Queued for the dialog's loop, which starts later, so the owner is destroyed while
            // the dialog is open on top of it.
            WhenModalLoopRuns([this] { Window.Destroy(); });
            // The zero timer puts the dialog off until the application's own loop runs; a direct
            // call would block inside CreateMainWindow.
            QTimer::singleShot(0, [this] {
                Result = ExecDialog(std::make_unique<TFormDialog>(&Window));
            });
        }
    } application;
    application.Run();
    // Result starts at 0, so IDCANCEL also proves that ExecDialog returned before the application
    // did.
    EXPECT_EQ(application.Result, IDCANCEL);
}

}

namespace {

// A control object that binds itself to its window at the window's first message, found by
// control id among the objects waiting for a window, first made first.
class TBoundControl;
// Holds plain pointers without owning them. The constructor adds an object and BindingProcedure
// takes it out when a window claims it; the dialog owns the objects, so whatever is left has to be
// cleared after the run.
std::vector<TBoundControl*> PendingControls;

class TBoundControl : public TWindow {
public:
    TBoundControl(TWindow* parent, int16_t id) : TWindow(parent)
    {
        // The id is the key that BindingProcedure searches by. As objects queue in the order they
        // are made, the first of two with the same id is found first.
        Attr.Id = id;
        FromTemplate = true;
        PendingControls.push_back(this);
    }
    std::vector<uint16_t> Messages;
    bool SetUpBeforeDialog = false;
    bool* DialogSetUp = nullptr;

protected:
    void DefWndProc(TMessage& message) override
    {
        Messages.push_back(message.Message);
        // Looks at the dialog's flag at the moment of WM_CREATE: still false means that this
        // control was created before the dialog finished its set-up.
        if (message.Message == WM_CREATE && DialogSetUp)
            SetUpBeforeDialog = !*DialogSetUp;
        TWindow::DefWndProc(message);
    }
};

// Serves as the procedure of the registered class. It matches the window to a waiting object by
// control id; a window with no waiting object gets the default processing.
LRESULT BindingProcedure(HWND window, uint16_t message, WPARAM wParam, LPARAM lParam)
{
    const int16_t id = GetWindowId(window);
    auto found = std::find_if(PendingControls.begin(), PendingControls.end(),
                              [id](TBoundControl* control) { return control->Attr.Id == id; });
    if (found == PendingControls.end())
        return DefWindowProc(window, message, wParam, lParam);
    TBoundControl* control = *found;
    // Removed at once, so that another window with the same id would get the next object and not
    // this one.
    PendingControls.erase(found);
    AttachWindowObject(window, control);
    // The message that caused the binding arrived here and not at the object, so it is passed on
    // by hand; without this the object would never see its WM_CREATE.
    TMessage first{window, message, wParam, lParam, 0};
    return control->HandleMessage(first);
}

class TBindingDialog : public TDialog {
public:
    TBindingDialog(TWindow* parent, const DialogTemplate& dialogTemplate) : TDialog(parent, dialogTemplate)
    {
        // Two objects ask for id 5001 but the template has one such item, so First binds and
        // Second stays without a window.
        First = &MakeControl<TBoundControl>(5001);
        Second = &MakeControl<TBoundControl>(5001);
        Other = &MakeControl<TBoundControl>(5002);
        // SetUp already has its initial false here, because member initializers run before the
        // constructor body.
        for (TBoundControl* control : {First, Second, Other})
            control->DialogSetUp = &SetUp;
    }
    TBoundControl* First;
    TBoundControl* Second;
    TBoundControl* Other;
    bool SetUp = false;

protected:
    void SetupWindow() override
    {
        TDialog::SetupWindow();
        // Set only after the base set-up, so a control created by then has seen the flag as false.
        SetUp = true;
    }
};

TEST(ModalRun, ARegisteredClassMadeByNameBindsToItsObjectAtItsFirstMessage)
{
    static constexpr DialogItemTemplate items[] = {
        Control("01", 5001, "TestBindingControl", WS_TABSTOP, 10, 10, 12, 12),
        Control("02", 5002, "TestBindingControl", WS_TABSTOP, 30, 10, 12, 12),
    };
    static constexpr DialogTemplate binding{"TEST_BINDING", "Binding", 0, 0, 80, 40, ModalDialogStyle, items};
    WindowClassAttributes attributes;
    attributes.Procedure = BindingProcedure;
    // Registered before the dialog runs, because the template's items name this class and a class
    // nobody registered makes the run fail.
    RegisterClass("TestBindingControl", attributes);
    Owner owner;

    auto dialog = std::make_unique<TBindingDialog>(&owner.window, binding);
    TBindingDialog* running = dialog.get();
    HWND first = NoWindow;
    HWND other = NoWindow;
    WhenModalLoopRuns([&] {
        first = GetDlgItem(running->HWindow, 5001);
        other = GetDlgItem(running->HWindow, 5002);
        // The three objects belong to the dialog, so they are checked while the loop still runs.
        EXPECT_EQ(running->First->HWindow, first) << "the first object of the id binds";
        EXPECT_EQ(running->Other->HWindow, other);
        EXPECT_EQ(running->Second->HWindow, NoWindow);
        ASSERT_FALSE(running->First->Messages.empty());
        EXPECT_EQ(running->First->Messages.front(), WM_CREATE) << "the first message reaches the object";
        EXPECT_TRUE(running->First->SetUpBeforeDialog) << "controls set up before the dialog's own set-up";
        SendMessage(first, WM_TIMER, 991, 0);
        EXPECT_EQ(running->First->Messages.back(), WM_TIMER) << "and every later message too";
        running->EndDialog(IDCANCEL);
    });
    EXPECT_EQ(ExecDialog(std::move(dialog)), IDCANCEL);
    EXPECT_EQ(PendingControls.size(), 1u) << "the second object of id 5001 found no window";
    // The remaining pointer refers to an object that went with the dialog, so it is only counted
    // and dropped, never followed.
    PendingControls.clear();
    EXPECT_NE(first, NoWindow);
    EXPECT_NE(other, NoWindow);
}

}

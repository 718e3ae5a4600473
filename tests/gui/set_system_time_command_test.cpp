// Options, Set System Time on the main window: the dialog opens at the clock's time, OK sets the
// clock through the setter's double (never the machine's), tells the program's windows and
// shows the new time; Cancel sets nothing; a refused set is told to the user.

#include "tests/gui/clock_window_fixture.h"
#include "tests/harness/clock_window_probe.h"

#include <functional>
#include <string>
#include <vector>

#include "app/set_time_notice.h"
#include "engine/text_characters.h"
#include "dialogs/set_time_dialog.h"
#include "tests/doubles/fake_clock_setter.h"
#include "platform/core/clock_setter_reasons.h"
#include "platform/ui/window/internal/instrumentation.h"
#include "platform/ui/window/messaging.h"
#include "platform/ui/dialog/standard_control_messages.h"
#include "resources/menu_resource.h"

namespace {

TEST(ClockNotice, WrapsTheReasonAtSpacesOnTheLinesItHas)
{
    using Lines = std::vector<std::string>;
    // Words are joined with single spaces while they fit the width. A word longer than a line
    // starts a new one and is cut: 25 letters at width 10 give 10, 10 and 5, and the next word
    // joins the 5. Text left over after the last line is shown by " ...", which counts in the
    // width: at width 8 it leaves four columns, "onet ...".
    const struct {
        std::string_view Text;
        // Width is in columns, not bytes. At width 6 the " ..." leaves two columns, room for a
        // single kanji. A text that is not valid UTF-8 as a whole counts one column per byte, so
        // the final \xFF makes the pairs before it count as two each.
        std::size_t Width, LineCount;
        Lines Expected;
    } cases[] = {
        {"", 10, 3, {}},
        {"fits", 10, 3, {"fits"}},
        {"one two three", 7, 3, {"one two", "three"}},
        {"exactly10! next", 10, 3, {"exactly10!", "next"}},
        {"  runs   of spaces ", 10, 3, {"runs of", "spaces"}},
        {"a abcdefghijklmnopqrstuvwxy z", 10, 4, {"a", "abcdefghij", "klmnopqrst", "uvwxy z"}},
        {"one two three four five six", 9, 2, {"one two", "three ..."}},
        {"onetwothreefour", 8, 1, {"onet ..."}},
        // A UTF-8 text counts characters, a kanji two columns, and breaks a word between two of
        // them: "Часы не изменены", "абвгдежзий", "東京都庁舎" twice, a 4-byte clock face inside a word.
        {"\xD0\xA7\xD0\xB0\xD1\x81\xD1\x8B \xD0\xBD\xD0\xB5 \xD0\xB8\xD0\xB7\xD0\xBC\xD0\xB5\xD0\xBD\xD0\xB5\xD0\xBD\xD1\x8B", 8, 3,
         {"\xD0\xA7\xD0\xB0\xD1\x81\xD1\x8B \xD0\xBD\xD0\xB5", "\xD0\xB8\xD0\xB7\xD0\xBC\xD0\xB5\xD0\xBD\xD0\xB5\xD0\xBD\xD1\x8B"}},
        {"\xD0\xB0\xD0\xB1\xD0\xB2\xD0\xB3\xD0\xB4\xD0\xB5\xD0\xB6\xD0\xB7\xD0\xB8\xD0\xB9", 4, 3,
         {"\xD0\xB0\xD0\xB1\xD0\xB2\xD0\xB3", "\xD0\xB4\xD0\xB5\xD0\xB6\xD0\xB7", "\xD0\xB8\xD0\xB9"}},
        {"\xE6\x9D\xB1\xE4\xBA\xAC\xE9\x83\xBD\xE5\xBA\x81\xE8\x88\x8E \xE6\x9D\xB1\xE4\xBA\xAC\xE9\x83\xBD\xE5\xBA\x81\xE8\x88\x8E", 6, 1,
         {"\xE6\x9D\xB1 ..."}},
        {"ab\xF0\x9F\x95\x90" "cd ef", 4, 3, {"ab\xF0\x9F\x95\x90" "c", "d ef"}},
        // Code page 1252 stays byte for byte, also where a piece would read as UTF-8 alone.
        {"Z\xFCrich Z\xFCrich", 6, 3, {"Z\xFCrich", "Z\xFCrich"}},
        {"\xC3\xA9\xC3\xA9\xC3\xA9 \xFF", 4, 3, {"\xC3\xA9\xC3\xA9", "\xC3\xA9 \xFF"}},
    };
    for (const auto& c : cases) {
        const Lines lines = WrapNoticeText(c.Text, c.Width, c.LineCount);
        EXPECT_EQ(lines, c.Expected) << '"' << c.Text << "\" in " << c.LineCount << " x " << c.Width;
        // Checks the width apart from the expected lines, so a row of the table that is itself too
        // wide is caught as well.
        for (const std::string& line : lines)
            EXPECT_LE(ColumnCount(line), c.Width) << '"' << line << '"';
    }
}

// A top-level window of the program other than the main window, counting WM_TIMECHANGE.
class TTimeChangeListener : public TWindow {
public:
    // Has no parent, so it stands beside the main window as another top-level window that a notice
    // of the changed time has to reach.
    TTimeChangeListener() : TWindow(nullptr, "Listener") { Attr.W = Attr.H = 50; }
    int TimeChanges = 0;

protected:
    void DefWndProc(TMessage& message) override
    {
        // The comparison adds 1 for a time change and 0 for anything else; every message still
        // goes on to the base class.
        TimeChanges += message.Message == WM_TIMECHANGE;
        TWindow::DefWndProc(message);
    }
};

// Fixture with the main window, a second top-level window and a setter double that changes the
// fixture's clock. Its members are built before the constructor's body runs, so the double is
// already installed when Start brings the window up.
class SetSystemTimeTest : public ClockWindowTest {
protected:
    SetSystemTimeTest()
    {
        LayDownFiles();
        Start();
        Listener.Create();
    }

    // Runs the command; `inside` gets the set-time dialog once it is open and must end it.
    void RunCommand(std::function<void(HWND dialog)> inside)
    {
        // Armed before the command is sent, because SendMessage does not return until the modal
        // dialog has ended; the callback runs inside the dialog's own loop.
        WhenModalLoopRuns([inside] {
            RunUntilIdle();
            // The newest top-level window comes last, so this is the dialog and not the main
            // window or the listener. Running until idle first lets it finish opening.
            inside(TopLevelWindows().back());
        });
        SendMessage(Handle(), WM_COMMAND, CM_SET_SYSTEM_TIME, 0);
        RunUntilIdle();
    }

    // The line as the window holds it. ShownLocalLine, used beside it in some tests, is the line
    // as last painted.
    std::string LocalLine() const { return std::string(Probe(*Window).Texts().LocalLine.View()); }

    FakeClockSetter Setter{&Clock};
    // Declared after Setter, whose address it holds, so the earlier service is back before Setter
    // is destroyed.
    ScopedServices SetterGuard{{.ClockSetter = &Setter}};
    TTimeChangeListener Listener;
};

// Sends the button's command directly, without a mouse or the focus; one call moves the dialog's
// time an hour on, from 12:05 to 1:05 a.m.
void PressHourUp(HWND dialog) { SendMessage(dialog, WM_COMMAND, HourUpId, MakeLParam(GetDlgItem(dialog, HourUpId), 0)); }

TEST_F(SetSystemTimeTest, OkSetsTheClockToTheShownTimeAndTheWindowShowsItAtOnce)
{
    std::string opened;
    RunCommand([&](HWND dialog) {
        // Read before the hour is changed, and kept outside the callback so that it can be checked
        // after the dialog has gone.
        opened = GetDlgItemText(dialog, SetTimeLineId);
        PressHourUp(dialog);
        PressHourUp(dialog);
        KeyPress(GetFocus(), Qt::Key_Return);
    });
    EXPECT_EQ(opened, "Set Time: 12:05 a.m.") << "opened at the clock's hour and minute";
    // Two presses take 12:05 to 2:05 a.m. The setter is asked for an hour and a minute, without a
    // date.
    EXPECT_EQ(Setter.Calls, (std::vector<FakeClockSetter::Call>{{2, 5}}));
    EXPECT_EQ(Clock.Time, (LocalDateTime{1993, 1, 1, 5, 2, 5, 0})) << "the date unchanged";
    EXPECT_EQ(Listener.TimeChanges, 1) << "the program's other windows were told";
    EXPECT_EQ(LocalLine(), "Local:  2:05 a.m.");
    EXPECT_EQ(Probe(*Window).ShownLocalLine().View(), "Local:  2:05 a.m.") << "repainted, not waiting for the timer";
    EXPECT_TRUE(IsWindowEnabled(Handle()));
}

TEST_F(SetSystemTimeTest, CancelAndADialogThatCannotRunSetNothing)
{
    const struct {
        const char* What;
        std::function<void()> Run;
    } ways[] = {
        {"Cancel", [this] {
             RunCommand([](HWND dialog) {
                 // The hour is changed before Escape, so the test would notice a Cancel that still
                 // passes the edited time on.
                 PressHourUp(dialog);
                 KeyPress(GetFocus(), Qt::Key_Escape);
             });
         }},
        {"no minute timer", [this] {
             // With timers refused the dialog does not run, so the command is sent without
             // RunCommand: its callback would find no modal loop and stay armed.
             ScopedTimerRefusal noTimers;
             SendMessage(Handle(), WM_COMMAND, CM_SET_SYSTEM_TIME, 0);
             RunUntilIdle();
         }},
    };
    const LocalDateTime before = Clock.Time;
    for (const auto& way : ways) {
        way.Run();
        // The recorded calls and counts are not cleared between the ways, so a set made by the
        // first would still show after the second.
        EXPECT_TRUE(Setter.Calls.empty()) << way.What;
        EXPECT_EQ(Clock.Time, before) << way.What;
        EXPECT_EQ(Listener.TimeChanges, 0) << way.What;
        EXPECT_EQ(LocalLine(), "Local: 12:05 a.m.") << way.What;
    }
}

TEST_F(SetSystemTimeTest, ARefusedSetIsToldWithTheReasonAndTheClockStaysAsItWas)
{
    // The five texts are the notice's title, its headline and up to three lines of wrapped reason;
    // lines that are not needed are empty.
    const struct {
        const char* What;
        bool SetterInstalled;
        std::vector<std::string> Notice;
    } cases[] = {
        {"automatic synchronisation",
         true,
         {"Meridex Clock Notice", "The computer's clock was not changed.", "The system refused to set the clock:",
          "automatic time synchronisation is on.", ""}},
        {"no clock setter at all",
         false,
         {"Meridex Clock Notice", "The computer's clock was not changed.", "The clock could not be set: the",
          "system's time service is not", "available."}},
    };
    Setter.RefuseWith(std::string(ClockRefusal::AutomaticSynchronisation));
    const LocalDateTime before = Clock.Time;
    for (const auto& c : cases) {
        // The setter stays removed for the rest of the test, so the case without one has to come
        // last.
        if (!c.SetterInstalled)
            Services().ClockSetter = nullptr; // SetterGuard puts back what was there before the test
        std::vector<std::string> notice;
        bool ownerDisabled = false;
        RunCommand([&](HWND dialog) {
            // Armed while the set-time dialog is still open, because the notice opens as a result
            // of the Return below, before RunCommand comes back.
            WhenModalLoopRuns([&] {
                const HWND shown = TopLevelWindows().back();
                for (int16_t id = 1001; id <= 1005; ++id)
                    notice.push_back(GetDlgItemText(shown, id));
                // Has to be read while the notice is up, as the owner is disabled only for that
                // long.
                ownerDisabled = !IsWindowEnabled(Handle());
                KeyPress(GetFocus(), Qt::Key_Return);
            });
            PressHourUp(dialog);
            KeyPress(GetFocus(), Qt::Key_Return);
        });
        EXPECT_EQ(notice, c.Notice) << c.What;
        EXPECT_TRUE(ownerDisabled) << c.What << ": the notice belongs to the main window";
        EXPECT_EQ(Clock.Time, before) << c.What;
        EXPECT_EQ(LocalLine(), "Local: 12:05 a.m.") << c.What << ": the window shows the clock as it reads";
    }
}

// The time service answers only after the user dealt with its authorisation prompt.
TEST_F(SetSystemTimeTest, TheWindowTicksAndPaintsWhileTheSetWaitsForItsAnswer)
{
    // From here the double holds a request until AnswerNow, in place of answering within the call.
    Setter.AnswerLater();
    RunCommand([](HWND dialog) {
        PressHourUp(dialog);
        KeyPress(GetFocus(), Qt::Key_Return);
    });
    ASSERT_EQ(Setter.WaitingAnswers(), 1u) << "the command returned with the set still waiting";
    EXPECT_TRUE(Probe(*Window).ClockSetPending());
    EXPECT_TRUE(IsWindowEnabled(Handle())) << "no modal wait: the window takes input";

    // Minutes go by while the user reads the prompt: every one is shown and painted.
    for (const char* line : {"Local: 12:06 a.m.", "Local: 12:07 a.m."}) {
        // The minute is moved on and the timer message sent by hand, so the test does not wait for
        // real time. Clearing the paint record first means that any paint found belongs to this
        // minute.
        Clock.Advance(1);
        ResetPaintRecord();
        SendMessage(Handle(), WM_TIMER, ClockTimerId, 0);
        RunUntilIdle();
        EXPECT_EQ(Probe(*Window).ShownLocalLine().View(), line);
        EXPECT_FALSE(ThePaintRecord().Paints.empty()) << line << ": painted";
    }

    // A second set is refused with a beep until the answer: no dialog opens, nothing is asked.
    TestBeeper().Types.clear();
    int dialogsOpened = 0;
    // Would count and cancel a dialog if one opened. None does while the set is waiting, so the
    // callback stays armed and serves the last command of this test.
    WhenModalLoopRuns([&] {
        ++dialogsOpened;
        KeyPress(GetFocus(), Qt::Key_Escape);
    });
    SendMessage(Handle(), WM_COMMAND, CM_SET_SYSTEM_TIME, 0);
    RunUntilIdle();
    EXPECT_EQ(TestBeeper().Types, (std::vector<uint16_t>{0}));
    EXPECT_EQ(Setter.Calls.size(), 1u);
    EXPECT_EQ(Listener.TimeChanges, 0) << "nothing is told before the answer";

    // The answer: the clock is set, the windows are told once, the window shows it at once.
    ASSERT_TRUE(Setter.AnswerNow());
    EXPECT_FALSE(Probe(*Window).ClockSetPending());
    EXPECT_EQ(Listener.TimeChanges, 1);
    EXPECT_EQ(LocalLine(), "Local:  1:05 a.m.");
    RunUntilIdle();
    EXPECT_EQ(dialogsOpened, 0) << "the refused command opened no dialog";

    // Once answered, the command opens its dialog again (the armed callback above cancels it).
    SendMessage(Handle(), WM_COMMAND, CM_SET_SYSTEM_TIME, 0);
    RunUntilIdle();
    EXPECT_EQ(dialogsOpened, 1);
    EXPECT_EQ(Setter.Calls.size(), 1u) << "cancelled";
}

TEST_F(SetSystemTimeTest, ALateRefusalIsToldAndAServiceThatDidNotAnswerMayStillChangeTheClock)
{
    // The kind decides the headline: a final refusal says the clock was not changed, while an
    // unanswered request says it may still change, since the service could act later.
    const struct {
        const char* What;
        std::string_view Reason;
        ClockRefusalKind Kind;
        std::vector<std::string> Notice;
    } cases[] = {
        {"refused after the prompt", ClockRefusal::NotAllowed, ClockRefusalKind::Final,
         {"Meridex Clock Notice", "The computer's clock was not changed.", "You are not allowed to set the clock.",
          "", ""}},
        {"no answer in time", ClockRefusal::ServiceSilent, ClockRefusalKind::Unanswered,
         {"Meridex Clock Notice", "The computer's clock may still change.", "The clock could not be set: the",
          "system's time service did not answer.", ""}},
    };
    Setter.AnswerLater();
    const LocalDateTime before = Clock.Time;
    for (const auto& c : cases) {
        Setter.RefuseWith(std::string(c.Reason), c.Kind);
        RunCommand([](HWND dialog) {
            PressHourUp(dialog);
            KeyPress(GetFocus(), Qt::Key_Return);
        });
        std::vector<std::string> notice;
        // Armed after RunCommand has returned, because the notice does not open with the command
        // but once the answer arrives.
        WhenModalLoopRuns([&] {
            const HWND shown = TopLevelWindows().back();
            for (int16_t id = 1001; id <= 1005; ++id)
                notice.push_back(GetDlgItemText(shown, id));
            KeyPress(GetFocus(), Qt::Key_Return);
        });
        ASSERT_TRUE(Setter.AnswerNow()) << c.What;
        RunUntilIdle();
        EXPECT_EQ(notice, c.Notice) << c.What;
        EXPECT_EQ(Clock.Time, before) << c.What;
        // The waiting state must end on a refusal too; otherwise the next case's command would be
        // turned away with a beep.
        EXPECT_FALSE(Probe(*Window).ClockSetPending()) << c.What;
    }
}

TEST_F(SetSystemTimeTest, AnAnswerAfterTheWindowWentDoesNothing)
{
    Setter.AnswerLater();
    RunCommand([](HWND) { KeyPress(GetFocus(), Qt::Key_Return); });
    ASSERT_EQ(Setter.WaitingAnswers(), 1u);
    // The window and then its object go while the request is still out, so the answer below
    // arrives with neither left.
    DestroyWindow(Handle());
    Window.reset();
    RunUntilIdle();
    // True means a request was still waiting and has now been answered, so the checks after it do
    // cover a late answer.
    EXPECT_TRUE(Setter.AnswerNow());
    RunUntilIdle();
    EXPECT_EQ(Listener.TimeChanges, 0) << "no window left to tell the others";
    EXPECT_EQ(TopLevelWindows(), (std::vector<HWND>{Listener.HWindow})) << "no notice opened";
}

}

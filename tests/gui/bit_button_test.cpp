/*
 * Drives a picture button inside a recording parent window and checks what simulated mouse,
 * keyboard, focus and capture events lead to: the face drawn, the press hooks called and the
 * commands the parent receives. A table of sequences goes through ButtonScene, which turns a step
 * into harness calls and runs the message loop until idle, so the window can then be compared with
 * the picture expected at that step. The fixture tests use the same scene but also look between
 * events, before the loop has run. The closing tests build buttons of their own for the layout of
 * a bar and for pictures that do not exist.
 */
#include <gtest/gtest.h>

#include <QImage>

#include <memory>
#include <string>
#include <vector>

#include "controls/bit_button.h"
#include "tests/harness/control_test_windows.h"
#include "tests/harness/window_harness.h"
#include "platform/ui/window/internal/instrumentation.h"
#include "platform/ui/window/messaging.h"
#include "platform/ui/window/window_creation.h"
#include "platform/ui/window/window_operations.h"

namespace {

// The button bar's parent: 361 pixels of client between the one-pixel borders.
class TCommandParent : public TCommandRecorder {
public:
    TCommandParent() : TCommandRecorder("Parent", 363, 120) {}
};

using Command = TCommandRecorder::Command;

// A bar button that counts the calls of its press hooks.
class TCountingButton : public TBitButton {
public:
    using TBitButton::TBitButton;
    // The hooks below count first and then call the base, so the button under test still behaves
    // as a plain one. A press given up halfway adds to Began and Ended but not to Completed.
    int Began = 0;
    int Completed = 0;
    int Ended = 0;

protected:
    void PressBegan() override
    {
        ++Began;
        TBitButton::PressBegan();
    }
    void PressCompleted() override
    {
        ++Completed;
        TBitButton::PressCompleted();
    }
    void PressEnded() override
    {
        ++Ended;
        TBitButton::PressEnded();
    }
};

// The order matters: the value is used as an index into the array of expected pictures in the
// sequence test, so Normal must stay 0, Focused 1 and Pressed 2.
enum class Face { Normal, Focused, Pressed };
const char* NameOf(Face face)
{
    switch (face) {
    case Face::Normal: return "normal";
    case Face::Focused: return "focused";
    case Face::Pressed: return "pressed";
    }
    // Reached only by a value outside the enumerators; without it such a value would run off the
    // end of a function that must return something.
    return "?";
}

enum class Action {
    Press,         // left button down at (X, Y)
    Move,          // pointer to (X, Y), the button still down
    Release,       // left button up at (X, Y)
    Focus,         // the focus to the button
    SpaceDown,
    SpaceAutoRepeat,
    SpaceUp,
    Disable,
    Enable,
    TakeCapture,   // another window takes the mouse capture
    EndCapture,    // someone else calls ReleaseCapture
    FocusElsewhere,
};

// X and Y count from the button's top left corner and are read only by Press, Move and Release;
// other actions leave them at 0.
struct Step {
    Action What;
    int X = 0;
    int Y = 0;
};

// Faces needs exactly one entry for each step, which the test asserts before it indexes both lists
// together. Commands is also the number of PressCompleted calls expected.
struct Sequence {
    const char* Name;
    std::vector<Step> Steps;
    std::vector<Face> Faces; // drawn after each step
    int Commands;            // posted in all
};

// A shown parent with button 204 at (180, 0) and a bystander that can take the focus or the capture.
struct ButtonScene {
    ButtonScene()
    {
        // The button and the bystander were built with this parent's address before this body
        // runs, so creating the parent is the only Create call the scene makes. The record is
        // reset last, so that the paints of the first showing do not count as the test's own.
        parent.Create();
        ShowWindow(parent.HWindow, SW_SHOW);
        RunUntilIdle();
        ResetPaintRecord();
    }
    // Runs before the members are destroyed, so a capture that a sequence left with one of these
    // windows is dropped while the window still exists and does not reach the next scene.
    ~ButtonScene() { ReleaseCapture(); }

    void Run(const Step& step)
    {
        // Most actions go to the button; TakeCapture and FocusElsewhere act on the bystander, and
        // EndCapture names no window at all.
        const HWND window = button.HWindow;
        switch (step.What) {
        case Action::Press: MousePress(window, step.X, step.Y); break;
        case Action::Move: MouseMove(window, step.X, step.Y); break;
        case Action::Release: MouseRelease(window, step.X, step.Y); break;
        case Action::Focus: SetFocus(window); break;
        case Action::SpaceDown: KeyPress(window, Qt::Key_Space); break;
        case Action::SpaceAutoRepeat: KeyPress(window, Qt::Key_Space, Qt::NoModifier, KeyRepeat::AutoRepeat); break;
        case Action::SpaceUp: KeyRelease(window, Qt::Key_Space); break;
        case Action::Disable: EnableWindow(window, false); break;
        case Action::Enable: EnableWindow(window, true); break;
        case Action::TakeCapture: SetCapture(other.HWindow); break;
        case Action::EndCapture: ReleaseCapture(); break;
        case Action::FocusElsewhere: SetFocus(other.HWindow); break;
        }
        // Commands are posted and faces are painted later, so without this the caller would
        // compare the picture from before the step.
        RunUntilIdle();
    }

    // Must stay the first member: the two below take its address, and members are destroyed in
    // reverse order, so the parent outlives them.
    TCommandParent parent;
    TCountingButton button{&parent, 204, 180, 0, 1004, 2004, 3004};
    TBystander other{&parent};
};

// Gives each TEST_F a fresh scene, built and shown before the test body starts.
struct BitButtonFixture : testing::Test, ButtonScene {};

TEST(BitButtonInput, EverySequenceDrawsItsFacesAndPostsItsCommands)
{
    // Listed in the order of Face, not in the order of the constructor, which takes normal,
    // pressed, focused: Face::Focused is 1 and so finds 3004, the constructor's third picture.
    const QImage faces[] = {SourcePicture(1004), SourcePicture(3004), SourcePicture(2004)};
    ASSERT_EQ(faces[0].size(), QSize(59, 21));
    // If these pictures were alike, a button drawing the wrong face would still pass.
    ASSERT_NE(faces[0], faces[1]);
    ASSERT_NE(faces[1], faces[2]);

    // The button is 61 by 23 with its frame, so columns 0 to 60 and rows 0 to 22 belong to it.
    // Moving to x = 61 is therefore off it, (60, 22) is its last pixel and still completes a
    // press, and (30, 23) is one row too low. While the space bar holds the button, a mouse click
    // inside it leaves it pressed and adds no second command.
    const Sequence sequences[] = {
        {"click", {{Action::Press, 5, 5}, {Action::Release, 5, 5}}, {Face::Pressed, Face::Focused}, 1},
        {"press, drag off, back on, release",
         {{Action::Press, 5, 5}, {Action::Move, -3, 5}, {Action::Move, 61, 5}, {Action::Move, 60, 22},
          {Action::Release, 60, 22}},
         {Face::Pressed, Face::Focused, Face::Focused, Face::Pressed, Face::Focused}, 1},
        {"press, drag off, release off",
         {{Action::Press, 5, 5}, {Action::Move, 30, 23}, {Action::Release, 30, 23}},
         {Face::Pressed, Face::Focused, Face::Focused}, 0},
        {"space with auto-repeat",
         {{Action::Focus}, {Action::SpaceDown}, {Action::SpaceAutoRepeat}, {Action::SpaceAutoRepeat}, {Action::SpaceUp}},
         {Face::Focused, Face::Pressed, Face::Pressed, Face::Pressed, Face::Focused}, 1},
        {"click while the space bar holds it",
         {{Action::Focus}, {Action::SpaceDown}, {Action::Press, 5, 5}, {Action::Release, 5, 5}, {Action::SpaceUp}},
         {Face::Focused, Face::Pressed, Face::Pressed, Face::Pressed, Face::Focused}, 1},
        {"disabled",
         {{Action::Disable}, {Action::Press, 5, 5}, {Action::Release, 5, 5}, {Action::Enable}},
         {Face::Normal, Face::Normal, Face::Normal, Face::Normal}, 0},
        {"capture taken away mid-press",
         {{Action::Press, 5, 5}, {Action::TakeCapture}, {Action::Release, 5, 5}, {Action::EndCapture},
          {Action::Press, 5, 5}, {Action::Release, 5, 5}},
         {Face::Pressed, Face::Focused, Face::Focused, Face::Focused, Face::Pressed, Face::Focused}, 1},
        {"capture ended by someone else mid-press",
         {{Action::Press, 5, 5}, {Action::Move, 80, 5}, {Action::EndCapture}, {Action::Release, 5, 5}},
         {Face::Pressed, Face::Focused, Face::Focused, Face::Focused}, 0},
        {"focus moved away while the space bar holds it",
         {{Action::Focus}, {Action::SpaceDown}, {Action::FocusElsewhere}, {Action::SpaceUp}, {Action::Focus},
          {Action::SpaceUp}},
         {Face::Focused, Face::Pressed, Face::Normal, Face::Normal, Face::Focused, Face::Focused}, 0},
        // The mouse button going down during the hold sends the pointer's moves to the button
        // wherever the pointer goes.
        {"pointer dragged off while the space bar holds it",
         {{Action::Focus}, {Action::SpaceDown}, {Action::Press, 5, 5}, {Action::Move, -3, 5}, {Action::Release, -3, 5},
          {Action::SpaceUp}},
         {Face::Focused, Face::Pressed, Face::Pressed, Face::Focused, Face::Focused, Face::Focused}, 0},
    };

    for (const Sequence& sequence : sequences) {
        SCOPED_TRACE(sequence.Name);
        // A new scene for each sequence, so counts, focus and capture start afresh; the check that
        // follows confirms the normal face before the first step.
        ButtonScene scene;
        ASSERT_TRUE(ShowsFramedFace(scene.button.HWindow, faces[0]));
        ASSERT_EQ(sequence.Steps.size(), sequence.Faces.size());
        for (std::size_t i = 0; i < sequence.Steps.size(); ++i) {
            scene.Run(sequence.Steps[i]);
            EXPECT_TRUE(ShowsFramedFace(scene.button.HWindow, faces[static_cast<int>(sequence.Faces[i])]))
                << "after step " << i << ", expected the " << NameOf(sequence.Faces[i]) << " face";
        }
        EXPECT_FALSE(scene.button.IsTracking());
        EXPECT_FALSE(scene.button.IsPressed());
        EXPECT_EQ(scene.button.Ended, scene.button.Began) << "every press that began ends once";
        EXPECT_EQ(scene.button.Completed, sequence.Commands);
        ASSERT_EQ(static_cast<int>(scene.parent.Commands.size()), sequence.Commands);
        for (const Command& command : scene.parent.Commands) {
            EXPECT_EQ(command.Id, 204);
            // The low word carries the button's window handle and the high word 0, which lets a
            // parent tell which control sent the command.
            EXPECT_EQ(command.LParam, MakeLParam(scene.button.HWindow, 0));
        }
    }
}

TEST_F(BitButtonFixture, ADisabledButtonDoesNothingAtAllForAPress)
{
    SetFocus(other.HWindow);
    EnableWindow(button.HWindow, false);
    RunUntilIdle();
    const QImage before = WindowImage(button.HWindow);
    // Moving the focus and disabling the button may repaint it. Both are settled and wiped here,
    // so any invalidation found after the press was caused by the press.
    ResetPaintRecord();

    MousePress(button.HWindow, 5, 5);
    EXPECT_TRUE(ThePaintRecord().Invalidations.empty()) << "not even a repaint";
    EXPECT_EQ(GetFocus(), other.HWindow);
    EXPECT_EQ(GetCapture(), NoWindow);
    MouseRelease(button.HWindow, 5, 5);
    RunUntilIdle();
    EXPECT_TRUE(parent.Commands.empty());
    EXPECT_EQ(WindowImage(button.HWindow), before);
}

TEST_F(BitButtonFixture, ASpaceBarPressEndsAsThePointerMovesOffIt)
{
    SetFocus(button.HWindow);
    KeyPress(button.HWindow, Qt::Key_Space);
    MousePress(button.HWindow, 5, 5); // only repaints: the space bar holds the button
    ASSERT_EQ(button.Began, 1);
    ASSERT_TRUE(button.IsPressed());

    // x = 70 lies beyond the last column, 60. The mouse press during the hold is what makes this
    // move reach the button.
    MouseMove(button.HWindow, 70, 5);
    EXPECT_EQ(button.Ended, 1) << "the press ends as the pointer leaves, not at some later release";
    EXPECT_FALSE(button.IsPressed());
    EXPECT_FALSE(button.IsTracking());
    MouseRelease(button.HWindow, 70, 5);
    // Both late releases arrive after the press has ended, so neither may complete it or end it a
    // second time: Completed stays 0 and Ended stays 1.
    KeyRelease(button.HWindow, Qt::Key_Space);
    EXPECT_EQ(button.Completed, 0);
    EXPECT_EQ(button.Ended, 1);

    // Idle again: the next space-bar press is a press of its own and completes.
    KeyPress(button.HWindow, Qt::Key_Space);
    KeyRelease(button.HWindow, Qt::Key_Space);
    RunUntilIdle();
    EXPECT_EQ(button.Began, 2);
    EXPECT_EQ(button.Completed, 1);
    EXPECT_EQ(button.Ended, 2);
    EXPECT_EQ(parent.Commands.size(), 1u);
}

TEST_F(BitButtonFixture, TheCommandIsPostedNotSent)
{
    // SendMessage runs the handler and returns without turning the message loop, so a command that
    // was posted is still queued at the check below, while one that was sent would already be
    // recorded.
    SendMessage(button.HWindow, WM_LBUTTONDOWN, 0, MakeLParam(5, 5));
    SendMessage(button.HWindow, WM_LBUTTONUP, 0, MakeLParam(5, 5));
    EXPECT_TRUE(parent.Commands.empty()) << "arrived while the button's handler ran";
    RunUntilIdle();
    ASSERT_EQ(parent.Commands.size(), 1u);
    EXPECT_EQ(parent.Commands[0].Id, 204);
    EXPECT_EQ(parent.Commands[0].LParam, MakeLParam(button.HWindow, 0));
}

TEST_F(BitButtonFixture, APressOnTheFocusedButtonLeavesTheFocusAlone)
{
    // The focus change repaints too: a press that takes the focus asks twice, one on the
    // focused button once.
    SetFocus(other.HWindow);
    RunUntilIdle();
    ResetPaintRecord();
    SendMessage(button.HWindow, WM_LBUTTONDOWN, 0, MakeLParam(5, 5));
    EXPECT_EQ(ThePaintRecord().Invalidations.size(), 2u);
    // Finishes the first press and leaves the focus on the button, which sets up the second case;
    // the reset that follows drops any repaint the release asked for.
    SendMessage(button.HWindow, WM_LBUTTONUP, 0, MakeLParam(5, 5));

    ResetPaintRecord();
    SendMessage(button.HWindow, WM_LBUTTONDOWN, 0, MakeLParam(5, 5));
    EXPECT_EQ(ThePaintRecord().Invalidations.size(), 1u);
    EXPECT_EQ(GetFocus(), button.HWindow);
    SendMessage(button.HWindow, WM_LBUTTONUP, 0, MakeLParam(5, 5));
}

TEST(BitButtonBar, SixButtonsFillTheBarWithSharedFrameColumns)
{
    TCommandParent bar;
    std::vector<std::unique_ptr<TBitButton>> buttons;
    for (int i = 1; i <= 6; ++i)
        buttons.push_back(std::make_unique<TBitButton>(&bar, static_cast<int16_t>(200 + i),
                                                       static_cast<int16_t>(60 * (i - 1)), 0, 1000 + i, 2000 + i,
                                                       3000 + i));
    // The buttons are built first and only the bar is created here; their windows come into being
    // along with it.
    ASSERT_TRUE(bar.Create());
    ShowWindow(bar.HWindow, SW_SHOW);
    RunUntilIdle();

    RECT client;
    GetClientRect(bar.HWindow, client);
    ASSERT_EQ(Width(client), 361);
    RECT covered{};
    for (int i = 0; i < 6; ++i) {
        const TBitButton& button = *buttons[static_cast<std::size_t>(i)];
        SCOPED_TRACE(button.Attr.Id);
        RECT outer;
        GetWindowRect(button.HWindow, outer);
        // The window rectangle is in screen coordinates, so its corner is converted before it is
        // compared with a place in the bar.
        POINT corner{outer.left, outer.top};
        ScreenToClient(bar.HWindow, corner);
        EXPECT_EQ(corner, (POINT{static_cast<int16_t>(60 * i), 0}));
        EXPECT_EQ(Width(outer), 61);
        EXPECT_EQ(Height(outer), 23);
        // The picture's 59 by 21 plus one pixel of frame on each side.
        EXPECT_EQ(button.Attr.W, 61);
        EXPECT_EQ(button.Attr.H, 23);
        EXPECT_EQ(button.BitmapWidth, 59);
        EXPECT_EQ(button.BitmapHeight, 21);
        // The loop counts from 0 but the buttons were numbered from 1, hence 1001 + i: the first
        // button has Id 201 and picture 1001.
        EXPECT_TRUE(ShowsFramedFace(button.HWindow, SourcePicture(1001 + i)));
        // Overwritten on each pass, so it ends as the last button's right edge: 300 + 61 = 361,
        // the full client width.
        covered.right = static_cast<int16_t>(corner.x + Width(outer));
        covered.bottom = std::max(covered.bottom, static_cast<int16_t>(corner.y + Height(outer)));
    }
    // Each right frame column is the next button's left one: x = 60, 120, ..., 300.
    EXPECT_EQ(covered, (RECT{0, 0, 361, 23}));
}

TEST(BitButtonFaces, AMissingFaceLeavesAnEmptyFrameAndNoCrash)
{
    TCommandParent parent;
    TBitButton button(&parent, 201, 0, 0, 9991, 9992, 9993);
    ASSERT_TRUE(parent.Create());
    ShowWindow(parent.HWindow, SW_SHOW);
    RunUntilIdle();
    // With no picture the size falls to 0 plus the two frame pixels, so pixel (1, 1) is the
    // frame's own corner and must be black.
    EXPECT_EQ(button.Attr.W, 2);
    EXPECT_EQ(button.Attr.H, 2);
    EXPECT_EQ(WindowPixel(button.HWindow, 1, 1), QColor(0, 0, 0));
}

}

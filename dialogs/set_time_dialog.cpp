#include "dialogs/set_time_dialog.h"

#include "dialogs/dialog_look.h"
#include "engine/text_language.h"
#include "platform/core/clock_reader.h"
#include "platform/core/system_services.h"
#include "platform/ui/dialog/dialog_heading.h"
#include "platform/ui/dialog/message_boxes.h"
#include "platform/ui/dialog/standard_control_messages.h"
#include "platform/ui/window/accessible_button.h"
#include "platform/ui/window/timers.h"

#include <string>
#include <string_view>
#include <utility>

int16_t SetTimeHour = 0;
int16_t SetTimeMinute = 0;

namespace {

constexpr std::string_view TimerRefusedText = MarkedText("Too many timers in use to run time set routine.");
constexpr std::string_view TimerRefusedTitle = MarkedText("Meridex Timer Error");

// Faces of the arrows: normal, pressed, focused.
constexpr int UpFaces[] = {1101, 2101, 3101};
constexpr int DownFaces[] = {1102, 2102, 3102};

// The wrap rules: above the highest value comes 0, below 0 the highest.
constexpr int16_t SteppedUp(int16_t value, int16_t highest)
{
    return value + 1 > highest ? int16_t{0} : static_cast<int16_t>(value + 1);
}
constexpr int16_t SteppedDown(int16_t value, int16_t highest)
{
    return value - 1 < 0 ? highest : static_cast<int16_t>(value - 1);
}
static_assert(SteppedUp(23, 23) == 0 && SteppedDown(0, 23) == 23 && SteppedUp(9, 59) == 10);

constexpr int16_t LastHour = 23;
constexpr int16_t LastMinute = 59;

}

const MessageResponse<TSetTimeDialog> TSetTimeDialog::Responses[] = {
    OnChild(HourUpId, &TSetTimeDialog::OnHourUp),
    OnChild(HourDownId, &TSetTimeDialog::OnHourDown),
    OnChild(MinuteUpId, &TSetTimeDialog::OnMinuteUp),
    OnChild(MinuteDownId, &TSetTimeDialog::OnMinuteDown),
    OnMessage(WM_TIMER, &TSetTimeDialog::OnTimer),
    OnMessage(WM_TIMECHANGE, &TSetTimeDialog::OnTimeChange),
    OnMessage(WM_HELP, &TSetTimeDialog::OnHelpKey),
};

TSetTimeDialog::TSetTimeDialog(TWindow* parent, const DialogTemplate& dialogTemplate, int16_t timeFormat,
                               int16_t hour, int16_t minute)
    : TMessageDialog(parent, dialogTemplate, 0),
      HourUp(MakeControl<TSpinButton>(HourUpId, UpFaces[0], UpFaces[1], UpFaces[2])),
      HourDown(MakeControl<TSpinButton>(HourDownId, DownFaces[0], DownFaces[1], DownFaces[2])),
      MinuteUp(MakeControl<TSpinButton>(MinuteUpId, UpFaces[0], UpFaces[1], UpFaces[2])),
      MinuteDown(MakeControl<TSpinButton>(MinuteDownId, DownFaces[0], DownFaces[1], DownFaces[2])),
      TimeFormat(timeFormat)
{
    HourUp.AccessibleName = TextInLanguage("Hour up");
    HourDown.AccessibleName = TextInLanguage("Hour down");
    MinuteUp.AccessibleName = TextInLanguage("Minute up");
    MinuteDown.AccessibleName = TextInLanguage("Minute down");
    SetTimeHour = hour;
    SetTimeMinute = minute;
}

bool TSetTimeDialog::Dispatch(TMessage& message)
{
    return DispatchResponses(*this, Responses, message) || TMessageDialog::Dispatch(message);
}

void TSetTimeDialog::SetupWindow()
{
    // The shared set-up: controls bound, client and frame rectangles taken, centred.
    TMessageDialog::SetupWindow();
    SetDialogHeading(HWindow, std::string(TextInLanguage("Set System Time")));
    if (!ScheduleMinuteTimer()) {
        MessageBox(HWindow, TextInLanguage(TimerRefusedText), TextInLanguage(TimerRefusedTitle), MB_OK | MB_ICONHAND);
        EndDialog(IDCANCEL);
        return;
    }
    DescribeArrows();
    ShowSetTimeLine();
}

// The arrows are one keyboard group with OK and CANCEL: the arrow keys move between them, as
// Tab does, and only the space bar steps. A reader says so, for a user who expects the arrow
// keys of a spin box to step the value.
void TSetTimeDialog::DescribeArrows()
{
    const std::pair<TSpinButton*, std::string_view> arrows[] = {
        {&HourUp, MarkedText("Space steps the hour up. The arrow keys move to the next arrow, not the time; Enter sets the clock.")},
        {&HourDown, MarkedText("Space steps the hour down. The arrow keys move to the next arrow, not the time; Enter sets the clock.")},
        {&MinuteUp, MarkedText("Space steps the minute up. The arrow keys move to the next arrow, not the time; Enter sets the clock.")},
        {&MinuteDown, MarkedText("Space steps the minute down. The arrow keys move to the next arrow, not the time; Enter sets the clock.")},
    };
    for (const auto& [arrow, step] : arrows) {
        const std::string description(TextInLanguage(step));
        SetAccessibleButtonDescriber(arrow->HWindow, [description] { return description; });
    }
}

bool TSetTimeDialog::CanClose()
{
    KillTimer(HWindow, SetTimeTimerId);
    return true;
}

void TSetTimeDialog::OnHourUp(TMessage&)
{
    SetTimeHour = SteppedUp(SetTimeHour, LastHour);
    ShowSetTimeLine();
}

void TSetTimeDialog::OnHourDown(TMessage&)
{
    SetTimeHour = SteppedDown(SetTimeHour, LastHour);
    ShowSetTimeLine();
}

void TSetTimeDialog::OnMinuteUp(TMessage&)
{
    SetTimeMinute = SteppedUp(SetTimeMinute, LastMinute);
    ShowSetTimeLine();
}

void TSetTimeDialog::OnMinuteDown(TMessage&)
{
    SetTimeMinute = SteppedDown(SetTimeMinute, LastMinute);
    ShowSetTimeLine();
}

// The shown time goes on like a clock: the minute carries into the hour.
void TSetTimeDialog::OnTimer(TMessage& message)
{
    if (message.WParam != SetTimeTimerId)
        return;
    SetTimeMinute = SteppedUp(SetTimeMinute, LastMinute);
    if (SetTimeMinute == 0)
        SetTimeHour = SteppedUp(SetTimeHour, LastHour);
    ShowSetTimeLine();
    ScheduleMinuteTimer();
}

// The clock was set or stepped: its next minute turns at another moment.
void TSetTimeDialog::OnTimeChange(TMessage&) { ScheduleMinuteTimer(); }

// The line steps with the computer's clock, as the main window does: just after each turn of
// its minute. Without a clock to follow, every SetTimeTimerMilliseconds.
bool TSetTimeDialog::ScheduleMinuteTimer()
{
    const ClockReader* clock = Services().Clock;
    const auto interval = clock ? UntilNextMinuteTurn(clock->Read().Moment) : std::chrono::milliseconds(SetTimeTimerMilliseconds);
    return SetTimer(HWindow, SetTimeTimerId, static_cast<uint16_t>(interval.count())) != 0;
}

void TSetTimeDialog::ShowSetTimeLine()
{
    SetTimeText = FormatSetTimeLine(TimeFormat, SetTimeHour, SetTimeMinute);
    SetDlgItemText(HWindow, SetTimeLineId, SetTimeText.View());
    // The line is what the arrows step: each reads as a spin button showing it, so a screen
    // reader speaks the line at each step on the focused arrow.
    const double minuteOfDay = SetTimeHour * 60.0 + SetTimeMinute;
    for (TSpinButton* arrow : {&HourUp, &HourDown, &MinuteUp, &MinuteDown})
        SetAccessibleButtonValue(arrow->HWindow, std::string(SetTimeText.View()), minuteOfDay);
}

void TSetTimeDialog::OnHelpKey(TMessage&) { ShowHelpTopic(HWindow, SetTimeHelpContext); }

#include "dialogs/plan_time_dialog.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "dialogs/dialog_look.h"
#include "dialogs/plan_forms.h"
#include "engine/row_name_fit.h"
#include "exact/hour_strip.h"
#include "engine/text_language.h"
#include "exact/typed_moment.h"
#include "platform/core/system_services.h"
#include "platform/ui/window/accessible_button.h"
#include "platform/ui/dialog/accessible_list.h"
#include "platform/ui/dialog/message_boxes.h"
#include "platform/ui/window/messaging.h"
#include "platform/ui/dialog/standard_control_messages.h"
#include "platform/ui/window/window_operations.h"
#include "resources/dialog_templates_plan_time.h"

namespace {

// Faces of the arrows: normal, pressed, focused.
constexpr int UpFaces[] = {1101, 2101, 3101};
constexpr int DownFaces[] = {1102, 2102, 3102};

constexpr std::string_view LocalEntry = MarkedText("Local time");

// How "Time at" and the list of places name a row: a row without a name by its number.
std::string RowLabel(const PlannedTime& time, int row)
{
    return time.Name.empty() ? FormatInLanguage("Display Field {0}", {std::to_string(row)}) : time.Name;
}

// The row's two texts' rectangle, in the client coordinates of the group box around them.
RECT RowArea(HWND dialog, HWND group, int row)
{
    RECT name {};
    RECT line {};
    GetWindowRect(GetDlgItem(dialog, static_cast<int16_t>(PlanRowNameIdBase + row)), name);
    GetWindowRect(GetDlgItem(dialog, static_cast<int16_t>(PlanRowTimeIdBase + row)), line);
    POINT topLeft {std::min(name.left, line.left), std::min(name.top, line.top)};
    POINT bottomRight {std::max(name.right, line.right), std::max(name.bottom, line.bottom)};
    ScreenToClient(group, topLeft);
    ScreenToClient(group, bottomRight);
    return {topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
}

// Posted at set-up, so that it comes after the dialog manager has put the focus on the first
// tab stop: the planner opens with the focus on the hour arrow, where Up and Down move the time.
constexpr uint16_t FocusHourMessage = WM_USER + 1;

// A step of the minute arrows.
constexpr int QuarterHour = 15;

// The texts of the strips, their key and NEXT MEETING, each whole.
// TRANSLATORS: the key under the planner's strips of hours, one swatch each; the four share one line of the dialog.
constexpr std::string_view KeyNightText = MarkedText("Night");
constexpr std::string_view KeyDaylightText = MarkedText("Daylight");
constexpr std::string_view KeyWorkingText = MarkedText("Working hours");
constexpr std::string_view KeyMeetingText = MarkedText("Every place at work");
// TRANSLATORS: the planner's status line after NEXT MEETING; one line of about 60 characters.
constexpr std::string_view NextMeetingText = MarkedText("The next hour when every place is at work.");
// TRANSLATORS: {0} is the number of days searched (14); one line of about 60 characters.
constexpr std::string_view NoMeetingText = MarkedText("No hour in the next {0} days finds every place at work.");
constexpr std::string_view CopiedInviteText = MarkedText("Copied the meeting as one line for an invitation.");
// Between the hours of a strip's description.
constexpr std::string_view StripHoursSeparator = "; ";

// Every third hour of a strip is written in its cell, the moment's among them.
constexpr int LabelEvery = 3;

StripShade ShadeOf(HourKind kind)
{
    switch (kind) {
    case HourKind::Night: return StripShade::Night;
    case HourKind::Daylight: return StripShade::Daylight;
    case HourKind::Working: return StripShade::Working;
    }
    return StripShade::Night;
}

// The hour as a cell shows it: "9" (12-hour: 1 to 12), "21" (24-hour).
std::string HourLabel(int hour, int timeFormat)
{
    if (timeFormat == 24)
        return std::to_string(hour);
    return std::to_string(hour % 12 == 0 ? 12 : hour % 12);
}

// A row's name before its first comma for the label beside its strip ("London"), shortened by
// whole words to fit the label as the window shortens a row's name ("Greenwich Mean...").
std::string StripName(HWND dialog, int row, const std::string& name)
{
    const int16_t label = static_cast<int16_t>(PlanStripNameIdBase + row);
    return FittedRowName(std::string_view(name).substr(0, name.find(',')),
        [dialog, label](std::string_view text) { return DlgItemTextFits(dialog, label, text); });
}

}

const MessageResponse<TPlanTimeDialog> TPlanTimeDialog::Responses[] = {
    OnChild(PlanDayLaterId, &TPlanTimeDialog::OnDayLater),
    OnChild(PlanDayEarlierId, &TPlanTimeDialog::OnDayEarlier),
    OnChild(PlanHourLaterId, &TPlanTimeDialog::OnHourLater),
    OnChild(PlanHourEarlierId, &TPlanTimeDialog::OnHourEarlier),
    OnChild(PlanMinuteLaterId, &TPlanTimeDialog::OnMinuteLater),
    OnChild(PlanMinuteEarlierId, &TPlanTimeDialog::OnMinuteEarlier),
    OnChild(PlanShowId, &TPlanTimeDialog::OnShow),
    OnChild(PlanReferenceId, &TPlanTimeDialog::OnReference),
    OnChild(PlanCopyId, &TPlanTimeDialog::OnCopy),
    OnChild(PlanCopyInviteId, &TPlanTimeDialog::OnCopyInvite),
    OnChild(PlanNextMeetingId, &TPlanTimeDialog::OnNextMeeting),
    OnChild(PlanHelpId, &TPlanTimeDialog::OnHelp),
    OnMessage(WM_HELP, &TPlanTimeDialog::OnHelp),
    OnMessage(FocusHourMessage, &TPlanTimeDialog::OnFocusHour),
};

TPlanTimeDialog::TPlanTimeDialog(TWindow* parent, const SettingsRecord& settings, const PlannedMoment& opening)
    : TMessageDialog(parent, PlanTimeDialogTemplate, 0)
    , DayLater(MakeControl<TSpinButton>(PlanDayLaterId, UpFaces[0], UpFaces[1], UpFaces[2]))
    , DayEarlier(MakeControl<TSpinButton>(PlanDayEarlierId, DownFaces[0], DownFaces[1], DownFaces[2]))
    , HourLater(MakeControl<TSpinButton>(PlanHourLaterId, UpFaces[0], UpFaces[1], UpFaces[2]))
    , HourEarlier(MakeControl<TSpinButton>(PlanHourEarlierId, DownFaces[0], DownFaces[1], DownFaces[2]))
    , MinuteLater(MakeControl<TSpinButton>(PlanMinuteLaterId, UpFaces[0], UpFaces[1], UpFaces[2]))
    , MinuteEarlier(MakeControl<TSpinButton>(PlanMinuteEarlierId, DownFaces[0], DownFaces[1], DownFaces[2]))
    , StripKey(MakeControl<THourStripKey>(PlanStripKeyId))
    , PlanSettings(settings)
    , Forms(PlanFormsOf(Services().Forms, settings.TimeFormat))
    , Planned(opening)
{
    DayLater.AccessibleName = TextInLanguage("Day later");
    DayEarlier.AccessibleName = TextInLanguage("Day earlier");
    HourLater.AccessibleName = TextInLanguage("Hour later");
    HourEarlier.AccessibleName = TextInLanguage("Hour earlier");
    MinuteLater.AccessibleName = TextInLanguage("15 minutes later");
    MinuteEarlier.AccessibleName = TextInLanguage("15 minutes earlier");
    for (int row = 1; row <= DisplayFieldCount; ++row) {
        THourStripControl& strip = MakeControl<THourStripControl>(static_cast<int16_t>(PlanStripIdBase + row));
        strip.ColumnPicked = [this](int column) { MoveHours(column - StripMomentColumn); };
        Strips[static_cast<std::size_t>(row)] = &strip;
    }
}

bool TPlanTimeDialog::Dispatch(TMessage& message)
{
    return DispatchResponses(*this, Responses, message) || TMessageDialog::Dispatch(message);
}

void TPlanTimeDialog::SetupWindow()
{
    TMessageDialog::SetupWindow();
    ReferenceRows.assign(1, 0);
    SendDlgItemMessage(HWindow, PlanReferenceId, CB_ADDSTRING, 0, TextInLanguage(LocalEntry));
    const Plan plan = MakePlan(Planned, PlanSettings);
    for (int row = 1; row <= DisplayFieldCount; ++row) {
        if (!plan.Rows[row].Shown)
            continue;
        SendDlgItemMessage(HWindow, PlanReferenceId, CB_ADDSTRING, 0, RowLabel(plan.Rows[row], row));
        ReferenceRows.push_back(row);
    }
    SendDlgItemMessage(HWindow, PlanReferenceId, CB_SETCURSEL, 0, 0);
    StripKey.ShowTexts(std::string(TextInLanguage(KeyNightText)), std::string(TextInLanguage(KeyDaylightText)),
        std::string(TextInLanguage(KeyWorkingText)), std::string(TextInLanguage(KeyMeetingText)));
    for (int row = 1; row <= DisplayFieldCount; ++row) {
        const HWND strip = Strips[static_cast<std::size_t>(row)]->HWindow;
        // The press action of a strip goes to it, as a click does.
        SetAccessibleButton(strip, RowLabel(plan.Rows[row], row), [strip] { SetFocus(strip); });
    }
    ShowPlan();
    PostMessage(HWindow, FocusHourMessage, 0, 0);
}

void TPlanTimeDialog::OnFocusHour(TMessage&) { SetFocus(HourLater.HWindow); }

int TPlanTimeDialog::Reference() const
{
    const LRESULT entry = SendDlgItemMessage(HWindow, PlanReferenceId, CB_GETCURSEL, 0, 0);
    return entry < 0 || entry >= static_cast<LRESULT>(ReferenceRows.size()) ? 0 : ReferenceRows[entry];
}

// Up and Down move by an hour (by a day on the day arrows, by 15 minutes on the minute arrows)
// and Page Up and Page Down by a day wherever the focus is, but in "Time at", which keeps its
// keys for its entries; Enter in "Go to" goes to what is typed there.
bool TPlanTimeDialog::DialogKey(const TMessage& message)
{
    const HWND focus = GetFocus();
    if (message.Message != WM_KEYDOWN || focus == GetDlgItem(HWindow, PlanReferenceId))
        return false;
    if (focus == GetDlgItem(HWindow, PlanGoToId) && message.WParam == VK_RETURN) {
        GoToTyped();
        return true;
    }
    // On a strip Left and Right move along it; Up and Down go to the strip above or below, as the
    // dialog manager moves within a group.
    if (FocusedStrip() != 0) {
        switch (message.WParam) {
        case VK_LEFT: MoveHours(-1); return true;
        case VK_RIGHT: MoveHours(1); return true;
        case VK_UP:
        case VK_DOWN: return false;
        default: break;
        }
    }
    const bool onDays = focus == DayLater.HWindow || focus == DayEarlier.HWindow;
    const bool onMinutes = focus == MinuteLater.HWindow || focus == MinuteEarlier.HWindow;
    const auto step = [&](int sign) {
        if (onDays)
            MoveDays(sign);
        else if (onMinutes)
            MoveMinutes(sign * QuarterHour);
        else
            MoveHours(sign);
    };
    switch (message.WParam) {
    case VK_UP: step(1); return true;
    case VK_DOWN: step(-1); return true;
    case VK_PRIOR: MoveDays(1); return true;
    case VK_NEXT: MoveDays(-1); return true;
    default: return false;
    }
}

void TPlanTimeDialog::OnDayLater(TMessage&) { MoveDays(1); }
void TPlanTimeDialog::OnDayEarlier(TMessage&) { MoveDays(-1); }
void TPlanTimeDialog::OnHourLater(TMessage&) { MoveHours(1); }
void TPlanTimeDialog::OnHourEarlier(TMessage&) { MoveHours(-1); }
void TPlanTimeDialog::OnMinuteLater(TMessage&) { MoveMinutes(QuarterHour); }
void TPlanTimeDialog::OnMinuteEarlier(TMessage&) { MoveMinutes(-QuarterHour); }
void TPlanTimeDialog::OnShow(TMessage&) { GoToTyped(); }

void TPlanTimeDialog::OnReference(TMessage& message)
{
    if (HighWord(message.LParam) == CBN_SELCHANGE)
        ShowPlan();
}

void TPlanTimeDialog::MoveDays(int days)
{
    Planned = MovedByDays(Planned, days, Reference(), PlanSettings);
    ShowPlan();
}

void TPlanTimeDialog::MoveHours(int hours)
{
    Planned = MovedByHours(Planned, hours);
    ShowPlan();
}

void TPlanTimeDialog::MoveMinutes(int minutes)
{
    Planned = MovedByMinutes(Planned, minutes);
    ShowPlan();
}

void TPlanTimeDialog::GoToTyped()
{
    const TypedMoment typed = ReadTypedMoment(GetDlgItemText(HWindow, PlanGoToId));
    const int reference = Reference();
    const std::optional<ClockReading> shown = ReadingAt(Planned, reference, PlanSettings);
    if (!typed.Error.empty() || !shown) {
        SetDlgItemText(HWindow, PlanStatusId, typed.Error);
        MessageBeep(0);
        return;
    }
    ClockReading wanted = *shown;
    if (typed.Date) {
        wanted.Year = typed.Date->Year;
        wanted.Month = typed.Date->Month;
        wanted.Day = typed.Date->Day;
    }
    if (typed.Time) {
        wanted.Hour = typed.Time->Hour;
        wanted.Minute = typed.Time->Minute;
    }
    Planned = MovedToReading(Planned, wanted, reference, PlanSettings);
    SetDlgItemText(HWindow, PlanStatusId, "");
    ShowPlan();
}

void TPlanTimeDialog::OnCopy(TMessage&)
{
    ClipboardWriter* clipboard = Services().Clipboard;
    if (!clipboard)
        return;
    const Plan plan = MakePlan(Planned, PlanSettings);
    clipboard->SetClipboardText(PlanSummary(plan, OccurrenceText(Planned, Reference(), PlanSettings, Forms), Forms));
    int places = 0;
    for (int row = 1; row <= DisplayFieldCount; ++row)
        places += plan.Rows[row].Shown ? 1 : 0;
    SetDlgItemText(HWindow, PlanStatusId,
        places == 1 ? std::string(TextInLanguage("Copied the local time and 1 place."))
                    : FormatInLanguage("Copied the local time and {0} places.", {std::to_string(places)}));
}

void TPlanTimeDialog::OnCopyInvite(TMessage&)
{
    ClipboardWriter* clipboard = Services().Clipboard;
    if (!clipboard)
        return;
    clipboard->SetClipboardText(InvitationLine(MakePlan(Planned, PlanSettings), Reference(), Forms));
    SetDlgItemText(HWindow, PlanStatusId, TextInLanguage(CopiedInviteText));
}

void TPlanTimeDialog::OnNextMeeting(TMessage&)
{
    const std::optional<PlannedMoment> next = NextMeetingHour(Planned, PlanSettings);
    if (!next) {
        SetDlgItemText(HWindow, PlanStatusId, FormatInLanguage(NoMeetingText, {std::to_string(MeetingSearchDays)}));
        MessageBeep(0);
        return;
    }
    Planned = *next;
    SetDlgItemText(HWindow, PlanStatusId, TextInLanguage(NextMeetingText));
    ShowPlan();
}

int TPlanTimeDialog::FocusedStrip() const
{
    const HWND focus = GetFocus();
    for (int row = 1; row <= DisplayFieldCount; ++row)
        if (focus != NoWindow && Strips[static_cast<std::size_t>(row)]->HWindow == focus)
            return row;
    return 0;
}

void TPlanTimeDialog::OnHelp(TMessage&) { ShowHelpTopic(HWindow, PlanTimeHelpContext); }

void TPlanTimeDialog::ShowPlan()
{
    const Plan plan = MakePlan(Planned, PlanSettings);
    const int reference = Reference();
    const PlannedTime& at = reference == 0 ? plan.Local : plan.Rows[reference];
    const std::string moment = LongDateTimeText(at, WithYear::Yes, Forms);
    const std::string occurrence = OccurrenceText(Planned, reference, PlanSettings, Forms);
    SetDlgItemText(HWindow, PlanMomentId, moment);
    // The local time stays on the dialog when the moment is planned at a row's place.
    SetDlgItemText(HWindow, PlanLocalId, reference == 0 ? std::string() : LocalLineText(plan, Forms));
    SetDlgItemText(HWindow, PlanOccurrenceId, occurrence);
    // A screen reader on an arrow hears where the step took the moment: each arrow reads as a
    // spin button whose value is the moment (in minutes) and whose text says it.
    const std::string whose = reference == 0 ? std::string(TextInLanguage(LocalEntry)) : at.Name;
    // TRANSLATORS: what a screen reader says on the planner's arrows: {0} the place ("Local time" or a row's name), {1} the moment, {2} a note on a time that occurs twice or is skipped.
    const std::string said = occurrence.empty() ? FormatInLanguage("{0}: {1}", {whose, moment})
                                                : FormatInLanguage("{0}: {1} {2}", {whose, moment, occurrence});
    const double minutes = static_cast<double>(Planned.Instant.time_since_epoch().count()) / 60.0;
    for (const TSpinButton* arrow : {&DayLater, &DayEarlier, &HourLater, &HourEarlier, &MinuteLater, &MinuteEarlier})
        SetAccessibleButtonValue(arrow->HWindow, said, minutes);
    // A screen reader reads the shown rows as the list of places, the row chosen in "Time at"
    // selected; the focus stays on the arrows, so the items' texts change as the moment moves.
    const HWND places = GetDlgItem(HWindow, PlanPlacesId);
    std::vector<AccessibleItem> entries;
    std::optional<std::size_t> chosen;
    for (int row = 1; row <= DisplayFieldCount; ++row) {
        const PlannedTime& time = plan.Rows[row];
        SetDlgItemText(HWindow, static_cast<int16_t>(PlanRowNameIdBase + row), time.Shown ? time.Name : "");
        const std::string line = RowLineText(time, Forms);
        SetDlgItemText(HWindow, static_cast<int16_t>(PlanRowTimeIdBase + row), line);
        if (!time.Shown)
            continue;
        if (row == reference)
            chosen = entries.size();
        entries.push_back({FormatInLanguage("{0}: {1}", {RowLabel(time, row), line}), RowArea(HWindow, places, row)});
    }
    SetAccessibleList(places, entries, chosen);
    ShowStrips(plan);
}

void TPlanTimeDialog::ShowStrips(const Plan& plan)
{
    const HourStrip strip = MakeHourStrip(Planned, PlanSettings);
    const double minutes = static_cast<double>(Planned.Instant.time_since_epoch().count()) / 60.0;
    for (int row = 1; row <= DisplayFieldCount; ++row) {
        THourStripControl& control = *Strips[static_cast<std::size_t>(row)];
        const StripRow& hours = strip.Rows[row];
        SetDlgItemText(HWindow, static_cast<int16_t>(PlanStripNameIdBase + row), hours.Shown ? StripName(HWindow, row, plan.Rows[row].Name) : "");
        // A row without a place has no strip to see or to reach.
        ShowWindow(control.HWindow, hours.Shown ? SW_SHOW : SW_HIDE);
        std::vector<StripCell> cells;
        std::string spokenHours;
        if (hours.Shown) {
            for (int column = 0; column < StripHourCount; ++column) {
                const StripHour& hour = hours.Hours[static_cast<std::size_t>(column)];
                const bool meeting = strip.Meeting[static_cast<std::size_t>(column)];
                const bool labelled = (column - StripMomentColumn) % LabelEvery == 0;
                cells.push_back({ShadeOf(hour.Kind), labelled ? HourLabel(hour.Hour, PlanSettings.TimeFormat) : "", meeting});
                if (!spokenHours.empty())
                    spokenHours += StripHoursSeparator;
                spokenHours += StripHourText(hour, meeting ? MeetingHour::Yes : MeetingHour::No, Forms);
            }
        }
        control.ShowCells(std::move(cells), StripMomentColumn);
        if (!hours.Shown)
            continue;
        // Heard at each step: the hour at the moment there and what it is.
        const StripHour& now = hours.Hours[StripMomentColumn];
        const bool meetingNow = strip.Meeting[StripMomentColumn];
        SetAccessibleButtonValue(
            control.HWindow, StripHourText(now, meetingNow ? MeetingHour::Yes : MeetingHour::No, Forms), minutes);
        SetAccessibleButtonDescriber(control.HWindow, [spokenHours] { return spokenHours; });
    }
}

void ShowPlanTimeDialog(TWindow* parent, const SettingsRecord& settings)
{
    const ClockReader* clock = Services().Clock;
    if (!clock)
        return;
    const ClockSample now = clock->Read();
    const LocalDateTime& local = now.Local;
    const PresentReading present {
        {local.Year, local.Month, local.Day, local.Weekday, local.Hour, local.Minute}, local.Second, now.Moment};
    const PlannedMoment opening = OpeningMoment(settings, present);
    ExecDialog(std::make_unique<TPlanTimeDialog>(parent, settings, opening));
}

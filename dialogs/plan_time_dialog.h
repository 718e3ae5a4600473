#pragma once
// TPlanTimeDialog: what time it is at each of the six rows' places at a moment the user picks.
// The moment opens on the present one rounded up to the next whole hour and stays until the
// user moves it: Up and Down (or the hour arrows) by an hour, Page Up and Page Down (or the
// day arrows) by a day, the minute arrows by 15 minutes (with the focus on the day or minute
// arrows, Up and Down step by their own unit), or to a date and time typed in "Go to" (SHOW,
// or Enter there), at the local time or at the place chosen in "Time at"; a text that cannot
// be read is refused with a line and a beep, and the moment stays. Each row shows
// its weekday, date and time there and whether it is day or night (from sunrise to sunset at a
// place of known position, else 6:00 to 17:59), as
// the main window would show them at that moment, in the window's mode. COPY puts a plain-text
// summary on the clipboard, COPY INVITE one line for a calendar invitation; CLOSE and Escape
// end the dialog. It never changes a setting.
//
// Under the rows, each row's strip of hours around the moment (hour_strip.h) shows its nights,
// daylight and working hours, the moment as a line down all of them and the hours when every
// place is at work marked; NEXT MEETING goes to the next such hour. A click on an hour goes to
// it; with the focus on a strip, Left and Right move by an hour and Up and Down go to the
// strip above or below. A screen reader reads each strip as a spin button whose value is the
// moment and whose text says the hour at the moment there and what it is.
//
//   auto dialog = std::make_unique<TPlanTimeDialog>(mainWindow, Settings, OpeningMoment(Settings, present));
//   ExecDialog(std::move(dialog));   // IDCANCEL: there is nothing to apply

#include <array>
#include <vector>

#include "controls/hour_strip_control.h"
#include "controls/spin_button.h"
#include "dialogs/message_dialog.h"
#include "exact/time_plan.h"
#include "engine/settings_record.h"
#include "platform/ui/window/message_table.h"

class TPlanTimeDialog : public TMessageDialog {
public:
    // `settings` are the window's; the dialog keeps a copy and never writes them.
    TPlanTimeDialog(TWindow* parent, const SettingsRecord& settings, const PlannedMoment& opening);

    const PlannedMoment& Moment() const { return Planned; }
    // Whose time is planned: 0 the local time, else the row [1:6] chosen in "Time at".
    int Reference() const;

    // Owned by the dialog; pending until the template makes their windows.
    TSpinButton& DayLater;
    TSpinButton& DayEarlier;
    TSpinButton& HourLater;
    TSpinButton& HourEarlier;
    TSpinButton& MinuteLater;
    TSpinButton& MinuteEarlier;
    // Each row's strip of hours [1:6] (index 0 unused) and their key.
    std::array<THourStripControl*, DisplayFieldCount + 1> Strips {};
    THourStripKey& StripKey;

protected:
    bool Dispatch(TMessage& message) override;
    void SetupWindow() override;
    bool DialogKey(const TMessage& message) override;

private:
    void OnDayLater(TMessage& message);
    void OnDayEarlier(TMessage& message);
    void OnHourLater(TMessage& message);
    void OnHourEarlier(TMessage& message);
    void OnMinuteLater(TMessage& message);
    void OnMinuteEarlier(TMessage& message);
    void OnShow(TMessage& message);
    void OnReference(TMessage& message);
    void OnCopy(TMessage& message);
    void OnCopyInvite(TMessage& message);
    void OnNextMeeting(TMessage& message);
    void OnHelp(TMessage& message);
    void OnFocusHour(TMessage& message);
    void MoveDays(int days);
    void MoveHours(int hours);
    void MoveMinutes(int minutes);
    // Goes to the date and time typed in "Go to", or says why it cannot.
    void GoToTyped();
    void ShowPlan();
    void ShowStrips(const Plan& plan);
    // The strip of `row` holds the focus; 0 when none does.
    int FocusedStrip() const;

    SettingsRecord PlanSettings;
    PlanForms Forms; // the locale's forms of dates and times; empty: the program's English
    PlannedMoment Planned;
    std::vector<int> ReferenceRows; // the row of each entry of "Time at"; 0 for "Local time"

    static const MessageResponse<TPlanTimeDialog> Responses[];
};

// Opens the planner over `parent` on the present moment of the clock service (rounded up to
// the next whole hour); without a clock it does nothing.
void ShowPlanTimeDialog(TWindow* parent, const SettingsRecord& settings);
